#pragma once
// The file commands of the main window (the "&Файл" menu): New, Open, the recent files, Save,
// Save As and Exit, the save prompt before the crossword is replaced, and the one write rule
// that Save and Export share.
#include <QString>

#include <memory>

#include "editor/MainFeature.h"
#include "puzzle/CrosswordDocument.h"

class QFileDialog;
class QMenu;
class TRecentFileMenu;

class TFileCommands : public TMainFeature {
public:
    explicit TFileCommands(TfmMain& main);
    ~TFileCommands() override;

    QAction* mmNew = nullptr;
    QAction* mmOpen = nullptr;
    QMenu* mmOld = nullptr;        // "Стар&ый": the recent files; hidden while there are none
    QAction* mmSave = nullptr;
    QAction* mmSaveAs = nullptr;
    QAction* mmExit = nullptr;
    QFileDialog* OpenDlg = nullptr;  // filters, extension and start folder set before each showing
    QFileDialog* SaveDlg = nullptr;

    void Start() override;

    // Writes the crossword there; with takeName the crossword takes that name (Save As).
    bool SaveCrossword(const QString& fileName, bool takeName = false);
    // Replaces the crossword by the file's; how its name is taken, `name` says.
    bool LoadCrossword(const QString& fileName, TLoadedName name = TLoadedName::SaveHere);
    bool LoadIpuz(const QString& fileName);
    bool SaveCrosswordAs();
    // The one write rule for the window's writes (Save and Export): false, after telling the
    // user, for the crossword's own file when what is written is an export of it, for a
    // database or a dictionary; a read-only file only when the user says yes.
    bool MayWriteFile(const QString& fileName, bool exported);
    // While the crossword is modified, asks whether to save it first ("Да" runs Save). True
    // when the command that would replace it may go on: nothing was modified, the save reached
    // the disk, or the user chose "Нет"; "Отмена", a closed box or a failed save give false.
    bool AskToSaveChanges();
    // Open's steps after its dialog: the save prompt, then the file. Unreadable: the loader
    // reported that the file does not open; Kept: the prompt stopped it.
    enum class TOpenOutcome { Opened, Kept, Unreadable };
    TOpenOutcome OpenChosenFile(const QString& fileName);
    void RememberRecentFile(const QString& fileName);
    void ForgetRecentFile(const QString& fileName);

    void mmNewClick();
    void mmOpenClick();
    void mmSaveClick();
    void mmSaveAsClick();
    void mmExitClick();
    void mmOldItemClick(int index);

private:
    std::unique_ptr<TRecentFileMenu> recent_;
};
