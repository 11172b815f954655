#pragma once
// Mouse events delivered through a widget's window, as the platform delivers them: the window
// finds the widget under the pointer, sends enter and leave, keeps the grab while a button is
// held. QTest's QWidget overloads do this only where QTEST_QPA_MOUSE_HANDLING was defined, and
// since they are inline, one test file without the definition can change them for the whole
// program; the QWindow overloads used here always go through the window.
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace window_mouse {

inline QWindow* WindowOf(QWidget* w) { return w->window()->windowHandle(); }
inline QPoint InWindow(QWidget* w, QPoint at) { return w->mapTo(w->window(), at); }

inline void Move(QWidget* w, QPoint at) { QTest::mouseMove(WindowOf(w), InWindow(w, at)); }
inline void Press(QWidget* w, Qt::MouseButton button, QPoint at) {
    QTest::mousePress(WindowOf(w), button, {}, InWindow(w, at));
}
inline void Release(QWidget* w, Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(WindowOf(w), button, {}, InWindow(w, at));
}
inline void Click(QWidget* w, Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(WindowOf(w), button, {}, InWindow(w, at));
}
inline void DoubleClick(QWidget* w, Qt::MouseButton button, QPoint at) {
    QTest::mouseDClick(WindowOf(w), button, {}, InWindow(w, at));
}

} // namespace window_mouse
