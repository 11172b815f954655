#pragma once
// The face the search windows were designed with: "MS Sans Serif" at 8 points, a Windows
// bitmap font; Liberation Sans (Arial's metrics) stands in for it where it is missing, so
// the texts keep about the widths the layouts were made for.
#include <QFont>

QFont DesignFont();
