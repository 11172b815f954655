#pragma once
// Menu items as the main window's features make them: a caption, the hint the status bar
// shows while the item is under the mouse, and a shortcut.
#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// An item not yet in a menu, owned by `owner`; the feature puts it where it belongs.
QAction* NewItem(QObject* owner, const QString& caption, const QString& hint = QString(),
                 const QKeySequence& shortcut = QKeySequence());
// An item at the end of the menu.
QAction* AddItem(QMenu* menu, const QString& caption, const QString& hint = QString(),
                 const QKeySequence& shortcut = QKeySequence());
// A submenu at the end of the menu, and a menu at the end of the menu bar.
QMenu* AddMenu(QMenu* parent, const QString& caption, const QString& hint);
QMenu* AddMainMenu(QMenuBar* bar, const QString& caption, const QString& hint);
