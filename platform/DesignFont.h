#pragma once
// The face the windows were designed with: "MS Sans Serif", a Windows bitmap font. Liberation
// Sans (Arial's metrics) stands in for it where it is missing, before any sans face of the
// system, so the texts keep about the widths the layouts were made for.
#include <QFont>

// The face at the application's default size.
QFont DesignFace();
// The face at 8 points, the size of the designed windows' texts.
QFont DesignFont();
