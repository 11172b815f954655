#pragma once
// What the search windows share in their look: the face they were designed with, and their
// place in the middle of the screen whenever they are shown.
#include <QFont>

class QWidget;

// "MS Sans Serif" at 8 points, a Windows bitmap font; Liberation Sans (Arial's metrics)
// stands in for it where it is missing, so the texts keep about the widths the layouts were
// made for.
QFont DesignFont();

void CentreOnScreen(QWidget* window);
