#pragma once
// Stand-in for the toolkit's application hint: the long part of the hint of the control under
// the mouse, or of its nearest parent that has a hint, or of the menu item highlighted in a
// menu. Every change of it goes to the handler, in any window of the program.
//
// A control's hint is its tooltip (short part) and status tip (long part), see Hint.h; a
// control "has a hint" when either is set, so "Сменить словарь|" gives an empty long part
// rather than its parent's. Qt's own status tips, which a widget sends about itself as the
// mouse enters and leaves it, miss the parents (leaving a picture for its toolbar gives an
// empty text) and stop at each window (a context menu's items reach no status line); they
// are replaced here by the rule above. A window that closes under the mouse hands the hint
// to the control then under the mouse, or leaves it empty over none.
#include <QString>

#include <functional>

class QWidget;

using THintHandler = std::function<void(const QString& hint)>;

// Installs the handler and starts following the mouse over every window of the program.
void SetApplicationHintHandler(THintHandler handler);

// The application hint now.
QString ApplicationHint();

// Works the hint out again for the control under the mouse, after that control changed its
// own hint while the mouse stayed on it.
void UpdateApplicationHint(const QWidget* control);

// The long hint that holds over a control: its own, or its nearest parent's within its window.
QString LongHintOver(const QWidget* control);
