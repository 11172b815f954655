// Program entry: the application, its title, the windows in their order, the event loop.
#include <QApplication>

#include "app/AppWindows.h"
#include "app/ExportCommand.h"
#include "app/ToolkitTranslation.h"
#include "resources/Pictures.h"

int main(int argc, char** argv) {
    if (IsExportCommand(argc, argv))
        return RunExportCommand(argc, argv);
    QApplication app(argc, argv);
    // The desktop's name for the program. Only the application name is set: a display name
    // would be appended to every window title, and the main window's title is its caption.
    QApplication::setApplicationName(QStringLiteral("Lexigrid v." LEXIGRID_VERSION));
    QApplication::setApplicationVersion(QStringLiteral(LEXIGRID_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("lexigrid"));
    QApplication::setWindowIcon(ApplicationIcon());
    if (!InstallToolkitTranslation())
        qWarning("Qt's Russian translations were not found: the file and font dialogs stay in English");
    QStringList args = QApplication::arguments();
    args.removeFirst();
    CreateApplicationWindows(args);
    const int rc = app.exec();
    DestroyApplicationWindows();
    return rc;
}
