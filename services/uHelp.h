#pragma once
// The manual window `fmHelp` ("Помощь"): the user's manual in Russian, HTML pages with
// pictures of the windows kept in the program's resources (the same pages are installed
// under share/doc/lexigrid). It stays open beside the main window while the author works.
#include <QDialog>

class QTextBrowser;

class TfmHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfmHelp(QWidget* parent = nullptr);

    QTextBrowser* Browser;
};

// The manual's first page in the resources.
extern const char* const HelpIndex;

// Shows the manual at a section (an anchor of its first page) over a modal window, whose
// "Помощь" asks for it. The manual window beside the main window would be blocked by the
// modal one, so this one runs modally over it until closed.
void ShowManualOver(QWidget* window, const QString& section);

// Created on first use, owned by the main window.
extern TfmHelp* fmHelp;
