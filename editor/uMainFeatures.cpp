// The main window's features and the handlers the window answers to by their own names.
//
// To add a feature: a class derived from TMainFeature (editor/MainFeature.h) in a file pair of
// its own, editor/uMain<Role>.h and .cpp, whose constructor creates its actions and puts them
// into the window's menus and toolbar; then one AddFeature line below. The order of the lines
// is the order in which the features' items join a menu they share.
#include "editor/uMain.h"

#include "editor/MainFeature.h"
#include "editor/uMainDic.h"
#include "editor/uMainEditing.h"
#include "editor/uMainExport.h"
#include "editor/uMainFiles.h"
#include "editor/uMainFill.h"
#include "editor/uMainHelp.h"
#include "editor/uMainHistory.h"
#include "editor/uMainPuzzle.h"
#include "editor/uMainPuzzleDetails.h"
#include "editor/uMainSettings.h"
#include "editor/uMainShape.h"

void TfmMain::CreateFeatures() {
    AddFeature<TFileCommands>();
    AddFeature<THistoryCommands>();
    AddFeature<TEditCommands>();
    AddFeature<TShapeCommands>();
    AddFeature<TClueCommands>();
    AddFeature<TExportCommands>();
    AddFeature<TPuzzleDetailsCommands>();
    AddFeature<TDictionaryCommands>();
    AddFeature<TFillCommands>();
    AddFeature<TSettingsCommands>();
    AddFeature<THelpCommands>();
}

TCrosswordDocument& TMainFeature::Document() const { return main_.Document(); }

TStringGrid& TMainFeature::Grid() const { return *main_.SG; }

void TfmMain::mmNewClick() { Feature<TFileCommands>().mmNewClick(); }
void TfmMain::mmOpenClick() { Feature<TFileCommands>().mmOpenClick(); }
void TfmMain::mmSaveClick() { Feature<TFileCommands>().mmSaveClick(); }
void TfmMain::mmSaveAsClick() { Feature<TFileCommands>().mmSaveAsClick(); }
void TfmMain::mmUndoClick() { Feature<THistoryCommands>().mmUndoClick(); }
void TfmMain::mmRedoClick() { Feature<THistoryCommands>().mmRedoClick(); }
void TfmMain::mmFindClick() { Feature<TDictionaryCommands>().mmFindClick(); }
void TfmMain::mmAddSLClick() { Feature<TShapeCommands>().mmAddSLClick(); }
void TfmMain::mmAddSUClick() { Feature<TShapeCommands>().mmAddSUClick(); }
void TfmMain::mmDelSLClick() { Feature<TShapeCommands>().mmDelSLClick(); }
void TfmMain::mmDelSUClick() { Feature<TShapeCommands>().mmDelSUClick(); }
void TfmMain::mmNumbersClick() { Feature<TClueCommands>().mmNumbersClick(); }
void TfmMain::mmCluesClick() { Feature<TClueCommands>().mmCluesClick(); }
void TfmMain::mmExportClick() { Feature<TExportCommands>().mmExportClick(); }
void TfmMain::mmDicsClick(QAction* sender) { Feature<TDictionaryCommands>().mmDicsClick(sender); }
