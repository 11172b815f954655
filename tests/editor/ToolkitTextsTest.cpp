// The toolkit's own windows and menus speak Russian inside the program: the file dialogs and
// the standard context menu of a text field, reached as a user reaches them.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/uMain.h"
#include "editor/uNew.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowMouse.h"

using mainwindow_test::WithModal;

namespace {

// A text as shown, without its mnemonic marks and the shortcut a menu puts after a tab.
QString Shown(const QString& text) { return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')); }

// Two Latin letters in a row make a word here, so "OK" is caught while a single letter such as "X"
// passes.
bool HasLatinWord(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))); }

}  // namespace

TEST(ToolkitTexts, FileDialogsAreInRussian) {
    struct Case {
        const char* name;
        // A pointer to the command's handler, so one loop can run both dialogs on the main window.
        void (TfmMain::*command)();
        QString acceptButton;
    };
    const std::vector<Case> cases = {
        {"open", &TfmMain::mmOpenClick, QStringLiteral("Открыть")},
        {"save as", &TfmMain::mmSaveAsClick, QStringLiteral("Сохранить")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        // The command blocks until its dialog closes, so the second function reads the texts while
        // the dialog is open and keeps them as plain strings for the checks afterwards.
        WithModal([&c] { (fmMain->*c.command)(); },
                  [&shown](QWidget* dialog) {
                      shown << dialog->windowTitle();
                      for (const QLabel* label : dialog->findChildren<QLabel*>())
                          if (label->isVisible() && !label->text().isEmpty())
                              shown << Shown(label->text());
                      for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                          if (button->isVisible() && !button->text().isEmpty())
                              shown << Shown(button->text());
                      // Escape cancels the dialog and lets the command return with no file chosen.
                      QTest::keyClick(dialog, Qt::Key_Escape);
                  });
        // The two expected buttons also prove that texts were collected; on an empty list the loop
        // below would pass without checking anything.
        EXPECT_TRUE(shown.contains(QStringLiteral("Отмена"))) << shown.join(u'|').toStdString();
        EXPECT_TRUE(shown.contains(c.acceptButton)) << shown.join(u'|').toStdString();
        for (const QString& text : shown)
            EXPECT_FALSE(HasLatinWord(text)) << text.toStdString();
    }
}

TEST(ToolkitTexts, ContextMenuOfATextFieldIsInRussian) {
    QStringList items;
    WithModal([] { fmMain->mmNewClick(); },
              [&items](QWidget* dialog) {
                  window_mouse::Click(fmNew->Edit1, Qt::RightButton, fmNew->Edit1->rect().center());
                  // With no popup open the cast gives null and the list stays empty, which the
                  // size check at the end reports.
                  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                      for (const QAction* item : menu->actions())
                          if (!item->isSeparator())
                              items << Shown(item->text());
                      // The menu is closed first so that the Escape below reaches the field and
                      // its dialog.
                      menu->close();
                  }
                  QTest::keyClick(fmNew->Edit1, Qt::Key_Escape);
                  // Closes the dialog if Escape did not, since the command would otherwise never
                  // return.
                  if (dialog->isVisible())
                      dialog->close();
              });
    // Requires a real menu before the texts are examined, as an empty list has no Latin words
    // either.
    ASSERT_GE(items.size(), 5) << items.join(u'|').toStdString();
    for (const QString& text : items)
        EXPECT_FALSE(HasLatinWord(text)) << text.toStdString();
}
