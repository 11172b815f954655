#pragma once
// The desktop shell's "open": hands an address to the program the desktop keeps for it, a web
// address to the browser, a "mailto:" link to the mail program. The outcome is not looked at
// and nothing is reported when no such program is installed.
#include <QString>
#include <QUrl>

#include <functional>

void ShellOpen(const QString& address);

// Who receives the addresses: the desktop (QDesktopServices) unless something else is put
// here; tests put a recorder in its place so that no browser starts.
using TShellOpener = std::function<void(const QUrl&)>;
TShellOpener& ShellOpener();
