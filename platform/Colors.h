#pragma once
// Settings colour values (editor/core/ColorValue.h) as Qt colours: a system colour takes
// the application palette's colour of that role.
#include <QColor>

#include <cstdint>

#include "editor/core/ColorValue.h"

QColor ToQColor(std::int32_t value);
QColor ToQColor(TRgb rgb);
