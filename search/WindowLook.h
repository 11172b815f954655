#pragma once
// What the search windows share in their look: the face they were designed with, and their
// place in the middle of the screen whenever they are shown.
#include "platform/DesignFont.h"

class QWidget;

void CentreOnScreen(QWidget* window);
