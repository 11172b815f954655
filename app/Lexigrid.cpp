// Program entry: the application, its title, the windows in their order, the event loop.
#include <QApplication>

#include "app/AppWindows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    CreateApplicationWindows(args);
    const int rc = app.exec();
    DestroyApplicationWindows();
    return rc;
}
