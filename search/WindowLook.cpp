/*
 * Centres a window by its size without the frame; with no screen it stays put.
 */
#include "search/WindowLook.h"

#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
