#pragma once
// Settings colour values (basics/ColorValue.h) as Qt colours: a system colour takes
// the application palette's colour of that role.
#include <QColor>

#include <cstdint>

#include "basics/ColorValue.h"

QColor ToQColor(std::int32_t value);
QColor ToQColor(TRgb rgb);
