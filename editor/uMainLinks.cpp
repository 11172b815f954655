// The home page and mail links of the "П&омощь" menu and the about box command.
#include "dialogs/HomeLinks.h"
#include "editor/uMain.h"

#include <QAction>

#include "dialogs/uAbout.h"
#include "platform/Shell.h"

void TfmMain::ExtendLinkHints() {
    mmSendMail->setStatusTip(mmSendMail->statusTip() + QStringLiteral("Написать письмо в ") +
                             MailAddressOf(eMail));
    mmOpenWWW->setStatusTip(mmOpenWWW->statusTip() + u' ' + WWW);
}

void TfmMain::mmOpenWWWClick() { ShellOpen(WWW); }

void TfmMain::mmSendMailClick() { ShellOpen(eMail); }

void TfmMain::mmAboutClick() { fmAbout->exec(); }
