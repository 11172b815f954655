// File commands of the main window: crossword files, Open, Save, Save As, New.
//
// Both file dialogs are Qt's own (the same on every desktop, and drivable in tests). Each
// remembers the name last chosen in it. A name typed without an extension gets ".crf", the
// extension the dialogs' first filter shows, so a crossword just saved can be found again.
// An ipuz file opens as a crossword but is never written by Save: the first save asks for a
// crossword file's name, offered beside the ipuz file, and a crossword is never saved under an
// ipuz name (Export writes ipuz).
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>

#include "services/uMessage.h"
#include "puzzle/CrosswordFile.h"
#include "editor/uMain.h"
#include "editor/uNew.h"
#include "platform/LocalPath.h"
#include "platform/StringGrid.h"
#include "puzzle/IpuzImport.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/WriteTarget.h"

namespace {

const QString CrosswordFilter = QStringLiteral("Файл кроссворда (*.crf)");
// Open also takes ipuz crosswords, so its first filter shows them beside ours.
const QString OpenFilter = QStringLiteral("Файл кроссворда (*.crf *.ipuz)");
const QString AllFilesFilter = QStringLiteral("Все файлы (*.*)");

// The names last chosen in OpenDlg and in SaveDlg.
QString LastOpenName;
QString LastSaveName;

// A file marked read-only is replaced (keeping its mode) only when the user says so.
bool ReplaceProtectedFile(const QString& fileName) {
    const QString text = QStringLiteral("Файл ") + QFileInfo(fileName).fileName() +
                         QStringLiteral(" только для чтения. Всё равно сохранить?");
    return ShowMessageFull(QStringLiteral("Lexigrid"), text, QStringLiteral("Да|Нет"), 400, 75) == 1;
}

// One message for what of the file was not read: the clues' damage, then whether the bytes
// not read go back into the file.
void ReportUnreadTail(const TPuzzleRead& read) {
    QStringList parts;
    if (read.Clues == TClueSectionRead::Damaged)
        parts << QString::fromUtf8(kDamagedCluesMessage);
    if (read.Clues == TClueSectionRead::Newer)
        parts << QString::fromUtf8(kNewerCluesMessage);
    if (read.Details == TDetailsRead::Damaged || read.Details == TDetailsRead::Newer)
        parts << QString::fromUtf8(kUnreadDetailsMessage);
    if (read.Tail.Any())
        parts << QString::fromUtf8(read.Tail.CutShort ? kUnreadTailLostMessage : kUnreadTailKeptMessage);
    if (!parts.isEmpty())
        ShowMessage(parts.join(QLatin1Char(' ')));
}

// "*.*" is the desktop convention for all files; Qt would take it literally and hide files
// without a dot, so the entry lists every file while its caption keeps the familiar text.
void ShowEveryFileForAllFilesFilter(QFileDialog* dialog, const QString& filter) {
    if (filter != AllFilesFilter)
        return;
    if (auto* model = dialog->findChild<QFileSystemModel*>())
        model->setNameFilters({QStringLiteral("*")});
}

// A dialog opens in the folder of the name last chosen in it, else where the crossword lives
// (an untitled one lives in the working folder). A folder the user cannot write, such as the
// installed data folder the desktop menu starts the program in, would make the save fail, so
// the home folder stands in for it.
QString StartFolder(const QString& lastName, const QString& crosswordName) {
    const QString folder = QFileInfo(lastName.isEmpty() ? crosswordName : lastName).absolutePath();
    return QFileInfo(folder).isWritable() ? folder : QDir::homePath();
}

void PrepareDialog(QFileDialog* dialog, const QString& lastName, const QString& crosswordName) {
    const bool opening = dialog->acceptMode() == QFileDialog::AcceptOpen;
    dialog->setNameFilters({opening ? OpenFilter : CrosswordFilter, AllFilesFilter});
    dialog->selectNameFilter(opening ? OpenFilter : CrosswordFilter);
    dialog->setDefaultSuffix(QStringLiteral("crf"));
    if (!dialog->property("lexigridPrepared").toBool()) {
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                         [dialog](const QString& filter) { ShowEveryFileForAllFilesFilter(dialog, filter); });
        dialog->setProperty("lexigridPrepared", true);
    }
    dialog->setDirectory(StartFolder(lastName, crosswordName));
    dialog->selectFile(QFileInfo(lastName).fileName());
}

// The crossword file's name that Save offers for another kind of file: same folder and name.
QString CrosswordNameBeside(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".crf"));
}

// Shows the dialog; true with the chosen name, which the dialog then remembers.
bool ChooseFile(QFileDialog* dialog, QString& lastName, const QString& crosswordName, QString& chosen) {
    PrepareDialog(dialog, lastName, crosswordName);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    chosen = dialog->selectedFiles().first();
    lastName = chosen;
    return true;
}

}  // namespace

bool TfmMain::SaveCrossword(const QString& fileName, bool takeName) {
    // Crossword bytes under an ipuz name would make a file that no program reads as ipuz.
    if (IsIpuzFileName(LocalPath(fileName))) {
        ShowMessage(QString::fromUtf8(kIpuzIsExportedMessage));
        LastSaveName = CrosswordNameBeside(fileName);
        return false;
    }
    if (!MayWriteFile(fileName, false))
        return false;
    const bool tailDropped = !document_.KeepsEveryByteRead();
    if (!(takeName ? document_.SaveAs(LocalPath(fileName)) : document_.SaveTo(LocalPath(fileName)))) {
        ShowMessage(QStringLiteral("Ошибка записи"));
        return false;
    }
    if (tailDropped)
        ShowMessage(QString::fromUtf8(kUnreadTailDroppedMessage));
    RememberRecentFile(fileName);
    return true;
}

bool TfmMain::MayWriteFile(const QString& fileName, bool exported) {
    // Save As replaces any other file without a question, as the file dialogs always have;
    // the crossword check of the command line stays out of the window.
    const TTargetVerdict verdict = CheckWriteTarget({LocalPath(fileName), document_.FileName(), !exported, false, false});
    const QString name = QFileInfo(fileName).fileName();
    switch (verdict) {
    case TTargetVerdict::Writable:
        return true;
    case TTargetVerdict::WriteProtected:
        return ReplaceProtectedFile(fileName);
    case TTargetVerdict::SameAsSource:
        ShowMessage(QStringLiteral("Файл ") + name +
                    QStringLiteral(" — сам кроссворд; экспорт не заменяет его. Выберите другое имя."));
        return false;
    case TTargetVerdict::NotOurs:
        ShowMessage(QStringLiteral("Файл ") + name +
                    QStringLiteral(" — база данных или словарь; он не заменён. Выберите другое имя."));
        return false;
    }
    return false;
}

bool TfmMain::LoadIpuz(const QString& fileName) {
    const TIpuzImport read = ReadIpuzFile(LocalPath(fileName));
    switch (read.Read) {
    case TIpuzRead::CannotOpen:
        ShowMessage(QStringLiteral("Не могу открыть файл ") + fileName);
        return false;
    case TIpuzRead::Refused:
        ShowMessage(QStringLiteral("Не могу открыть файл ") + fileName + QStringLiteral(": ") +
                    QString::fromStdString(read.Reason));
        return false;
    case TIpuzRead::Loaded:
        break;
    }
    // Never written by Save: the first save asks for a crossword file's name.
    document_.Import(read.Cells, read.Clues, LocalPath(fileName), read.Details);
    LastSaveName = CrosswordNameBeside(fileName);
    if (!read.Lost.empty())
        ShowMessage(QStringLiteral("<") + QString::fromStdString(LostMessage(read.Lost)));  // a list reads left-aligned
    return true;
}

bool TfmMain::LoadCrossword(const QString& fileName, TLoadedName name) {
    if (IsIpuzFileName(LocalPath(fileName)))
        return LoadIpuz(fileName);
    // The document stays as it was unless the grid was sound; a damaged clue section costs
    // only the clues.
    const TPuzzleRead result = document_.Load(LocalPath(fileName), name);
    switch (result.Grid) {
    case TCrosswordRead::Loaded:
        ReportUnreadTail(result);
        return true;
    case TCrosswordRead::CannotOpen:
        ShowMessage(QStringLiteral("Не могу открыть файл ") + fileName);
        return false;
    case TCrosswordRead::NotCrossword:
        ShowMessage(QStringLiteral("Это не файл кроссворда или файл испорчен."));
        return false;
    }
    return false;
}

bool TfmMain::SaveCrosswordAs() {
    QString chosen;
    return ChooseFile(SaveDlg, LastSaveName, FileName(), chosen) && SaveCrossword(chosen, true);
}

void TfmMain::mmNewClick() {
    fmNew->MayReplace = [this] { return AskToSaveChanges(); };
    fmNew->OnCreate = [this](int cols, int rows) { NewCrossword(cols, rows); };
    fmNew->exec();
}

void TfmMain::mmOpenClick() {
    // The file is chosen before any question about unsaved changes.
    QString chosen;
    if (ChooseFile(OpenDlg, LastOpenName, FileName(), chosen))
        OpenChosenFile(chosen);
    FormResize();
}

TfmMain::TOpenOutcome TfmMain::OpenChosenFile(const QString& fileName) {
    if (!AskToSaveChanges())
        return TOpenOutcome::Kept;
    if (!LoadCrossword(fileName))
        return TOpenOutcome::Unreadable;
    document_.SetSelection({-1, -1, -1, -1});
    // The status bar's selection size is the old crossword's until the mouse moves again.
    SGMouseMove(SG->viewport()->mapFromGlobal(QCursor::pos()));
    RememberRecentFile(fileName);
    return TOpenOutcome::Opened;
}

void TfmMain::mmSaveClick() {
    if (document_.SavesWithoutAsking())
        SaveCrossword(FileName());
    else
        mmSaveAsClick();
}

void TfmMain::mmSaveAsClick() { SaveCrosswordAs(); }
