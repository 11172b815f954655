/*
 * Small builders that give menu entries their caption, status bar hint and shortcut in one call.
 */
#include "editor/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QAction* NewItem(QObject* owner, const QString& caption, const QString& hint, const QKeySequence& shortcut) {
    auto* item = new QAction(caption, owner);
    item->setStatusTip(hint);
    item->setShortcut(shortcut);
    return item;
}

QAction* AddItem(QMenu* menu, const QString& caption, const QString& hint, const QKeySequence& shortcut) {
    // The menu creates the action and owns it, unlike NewItem, where the given owner does.
    QAction* item = menu->addAction(caption);
    item->setStatusTip(hint);
    item->setShortcut(shortcut);
    return item;
}

QMenu* AddMenu(QMenu* parent, const QString& caption, const QString& hint) {
    QMenu* menu = parent->addMenu(caption);
    // A submenu appears in its parent as its menuAction, so the hint is set on that action.
    menu->menuAction()->setStatusTip(hint);
    return menu;
}

QMenu* AddMainMenu(QMenuBar* bar, const QString& caption, const QString& hint) {
    QMenu* menu = bar->addMenu(caption);
    menu->menuAction()->setStatusTip(hint);
    return menu;
}
