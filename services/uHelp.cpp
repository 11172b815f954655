#include "services/uHelp.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TfmHelp* fmHelp = nullptr;
const char* const HelpIndex = "qrc:/help/index.html";

// The manual's resources live in a static library; registering them by hand keeps them
// linked in. (Outside any namespace, as the registration macro requires.)
static void RegisterManual() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)registered;
}

TfmHelp::TfmHelp(QWidget* parent) : QDialog(parent) {
    RegisterManual();
    setWindowTitle(QStringLiteral("Помощь"));
    Browser = new QTextBrowser(this);
    // Links inside the manual stay in it; the home page opens in the web browser.
    Browser->setOpenExternalLinks(true);
    Browser->setSource(QUrl(QString::fromLatin1(HelpIndex)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(720, 560);
}

void ShowManualOver(QWidget* window, const QString& section) {
    TfmHelp help(window);
    QUrl page(QString::fromLatin1(HelpIndex));
    page.setFragment(section);
    help.Browser->setSource(page);
    help.exec();
}
