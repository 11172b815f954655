#pragma once
// The help commands of the main window, the "П&омощь" menu: the home page, a letter to the
// author, the about box and the manual (F1).
#include "editor/MainFeature.h"

class THelpCommands : public TMainFeature {
public:
    explicit THelpCommands(TfmMain& main);

    QAction* mmOpenWWW = nullptr;
    QAction* mmSendMail = nullptr;
    QAction* mmAbout = nullptr;
    QAction* mmHelpTopics = nullptr; // "&Помощь", F1

    // The link items' hints name where they lead.
    void Start() override;

    void mmOpenWWWClick();
    void mmSendMailClick();
    void mmAboutClick();
    void mmHelpTopicsClick();
};
