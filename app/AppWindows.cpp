#include "app/AppWindows.h"

#include "dialogs/uAbout.h"
#include "services/uMessage.h"
#include "editor/uMain.h"
#include "services/ProgramDictionaries.h"
#include "editor/uNew.h"
#include "platform/StringGrid.h"
#include "search/uDic.h"
#include "search/uTheme.h"
#include "search/uWords.h"

namespace {

template <class Window>
void DestroyWindow(Window*& window) {
    delete window;
    window = nullptr;
}

}  // namespace

void CreateApplicationWindows(const QStringList& args) {
    // The main window's creation may already report through the message box, which then
    // creates itself early; its own turn below finds it in place.
    new TfmMain(args);  // names itself fmMain while it is created
    CreateMessageBox();
    fmWords = new TfmWords;
    fmNew = new TfmNew;
    fmTheme = new TfmTheme;
    fmAbout = new TfmAbout(fmMain->SG->CanvasFont().family());
    fmDic = new TfmDic(Dictionaries());
    fmMain->show();
}

void DestroyApplicationWindows() {
    DestroyWindow(fmDic);
    DestroyWindow(fmAbout);
    DestroyWindow(fmTheme);
    DestroyWindow(fmNew);
    DestroyWindow(fmWords);
    DestroyWindow(fmMessage);
    DestroyWindow(fmMain);
}
