// The home page and mail links, the about box and the manual, which stays open beside the
// main window; the manual window is made on first use.
#include "editor/uMainHelp.h"

#include <QAction>
#include <QMenu>

#include "dialogs/HomeLinks.h"
#include "dialogs/uAbout.h"
#include "editor/MenuItems.h"
#include "editor/uMain.h"
#include "platform/Shell.h"
#include "services/uHelp.h"

// Builds the help menu's items and connects each to its handler, while Start later completes two
// of the status tips with the link targets. The links go out through ShellOpen, and the two
// windows open from here: the about box modally, the manual modelessly.
THelpCommands::THelpCommands(TfmMain& main) : TMainFeature(main) {
    QMenu* menu = main.mmHelp;
    mmOpenWWW = AddItem(menu, QStringLiteral("Домашняя Страница"), QStringLiteral("Открыть домашнюю страницу"));
    mmSendMail = AddItem(menu, QStringLiteral("Письмо автору"));
    mmAbout = AddItem(menu, QStringLiteral("&О программе"), QStringLiteral("О программе"),
                      QKeySequence(Qt::SHIFT | Qt::Key_F1));
    mmHelpTopics = AddItem(menu, QStringLiteral("&Помощь"), QStringLiteral("Руководство пользователя"),
                           QKeySequence(Qt::Key_F1));
    connect(mmOpenWWW, &QAction::triggered, this, &THelpCommands::mmOpenWWWClick);
    connect(mmSendMail, &QAction::triggered, this, &THelpCommands::mmSendMailClick);
    connect(mmAbout, &QAction::triggered, this, &THelpCommands::mmAboutClick);
    connect(mmHelpTopics, &QAction::triggered, this, &THelpCommands::mmHelpTopicsClick);
}

void THelpCommands::Start() {
    // Both tips are extended from their current text, so a second call of Start would append the
    // address and the page again.
    mmSendMail->setStatusTip(mmSendMail->statusTip() + QStringLiteral("Написать письмо в ") + MailAddressOf(eMail));
    mmOpenWWW->setStatusTip(mmOpenWWW->statusTip() + u' ' + WWW);
}

void THelpCommands::mmOpenWWWClick() { ShellOpen(WWW); }

void THelpCommands::mmSendMailClick() { ShellOpen(eMail); }

// exec() returns only once the box is closed, so the main window takes no input until then.
void THelpCommands::mmAboutClick() { fmAbout->exec(); }

void THelpCommands::mmHelpTopicsClick() {
    // A later F1 finds the pointer set and reuses the same window.
    if (!fmHelp)
        fmHelp = new TfmHelp(&Main());
    fmHelp->show();
    // show() does nothing for a window already visible, so raising and activating bring a covered
    // manual back to the front.
    fmHelp->raise();
    fmHelp->activateWindow();
}
