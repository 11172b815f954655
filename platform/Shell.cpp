/*
 * Passes addresses to one replaceable opener shared by the whole program; an emptied opener makes
 * ShellOpen do nothing.
 */
#include "platform/Shell.h"

#include <QDesktopServices>

TShellOpener& ShellOpener() {
    static TShellOpener opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}

void ShellOpen(const QString& address) {
    if (const TShellOpener& open = ShellOpener())
        open(QUrl(address));
}
