// The home page and mail links of the "П&омощь" menu and the about box command.
#include "editor/uMain.h"

// The links and the about box come with their own work; until then these do nothing.
void TfmMain::ExtendLinkHints() {}
void TfmMain::mmOpenWWWClick() {}
void TfmMain::mmSendMailClick() {}
void TfmMain::mmAboutClick() {}
