// File commands of the main window: crossword files, Open, Save, Save As, New, the recent
// files, Exit, and the save prompt that guards unsaved changes before a command replaces the
// crossword (New, Open, closing the window).
//
// Both file dialogs are Qt's own (the same on every desktop, and drivable in tests). Each
// remembers the name last chosen in it. A name typed without an extension gets ".crf", the
// extension the dialogs' first filter shows, so a crossword just saved can be found again.
// An ipuz file opens as a crossword but is never written by Save: the first save asks for a
// crossword file's name, offered beside the ipuz file, and a crossword is never saved under an
// ipuz name (Export writes ipuz).
#include "editor/uMainFiles.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMenu>

#include "services/uMessage.h"
#include "puzzle/CrosswordFile.h"
#include "editor/uMain.h"
#include "editor/MenuItems.h"
#include "editor/uMainRecent.h"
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

TFileCommands::TFileCommands(TfmMain& main) : TMainFeature(main) {
    QMenu* menu = main.mmFile;
    mmNew = NewItem(&main, QStringLiteral("&Новый..."), QStringLiteral("Создать новый кроссворд"),
                    QKeySequence(Qt::CTRL | Qt::Key_N));
    mmOpen = NewItem(&main, QStringLiteral("&Открыть..."), QStringLiteral("Загрузить кроссворд"),
                     QKeySequence(Qt::CTRL | Qt::Key_O));
    menu->insertActions(main.N1, {mmNew, mmOpen});
    mmOld = new QMenu(QStringLiteral("Стар&ый"), menu);
    mmOld->menuAction()->setStatusTip(QStringLiteral("Открыть старый кроссворд"));
    menu->insertMenu(main.N1, mmOld);
    for (int i = 0; i < 5; ++i) {
        QAction* item = AddItem(mmOld, QString());
        item->setVisible(false);
        item->setEnabled(false);
        connect(item, &QAction::triggered, this, [this, i] { mmOldItemClick(i); });
    }
    mmOld->menuAction()->setVisible(false);
    mmOld->menuAction()->setEnabled(false);
    mmSave = NewItem(&main, QStringLiteral("&Сохранить"), QStringLiteral("Сохранить кроссворд на диск под текущим именем"),
                     QKeySequence(Qt::CTRL | Qt::Key_S));
    mmSaveAs = NewItem(&main, QStringLiteral("Сохранить &Как..."),
                       QStringLiteral("Сохранить кроссворд на диск под другим именем"),
                       QKeySequence(Qt::SHIFT | Qt::Key_F2));
    menu->insertActions(main.N1, {mmSave, mmSaveAs});
    mmExit = AddItem(menu, QStringLiteral("&Выход"), QStringLiteral("Выход из программы"));
    main.PlaceOnToolBar(1, mmNew);
    main.PlaceOnToolBar(2, mmOpen);
    main.PlaceOnToolBar(3, mmSave);

    connect(mmNew, &QAction::triggered, this, &TFileCommands::mmNewClick);
    connect(mmOpen, &QAction::triggered, this, &TFileCommands::mmOpenClick);
    connect(mmSave, &QAction::triggered, this, &TFileCommands::mmSaveClick);
    connect(mmSaveAs, &QAction::triggered, this, &TFileCommands::mmSaveAsClick);
    connect(mmExit, &QAction::triggered, this, &TFileCommands::mmExitClick);

    OpenDlg = new QFileDialog(&main);
    OpenDlg->setOption(QFileDialog::DontUseNativeDialog);
    OpenDlg->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDlg->setFileMode(QFileDialog::ExistingFile);
    SaveDlg = new QFileDialog(&main);
    SaveDlg->setOption(QFileDialog::DontUseNativeDialog);
    SaveDlg->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDlg->setAcceptMode(QFileDialog::AcceptSave);
    SaveDlg->setFileMode(QFileDialog::AnyFile);
    recent_ = std::make_unique<TRecentFileMenu>(mmOld);
}

TFileCommands::~TFileCommands() = default;

void TFileCommands::Start() { recent_->Read(); }

bool TFileCommands::SaveCrossword(const QString& fileName, bool takeName) {
    // Crossword bytes under an ipuz name would make a file that no program reads as ipuz.
    if (IsIpuzFileName(LocalPath(fileName))) {
        ShowMessage(QString::fromUtf8(kIpuzIsExportedMessage));
        LastSaveName = CrosswordNameBeside(fileName);
        return false;
    }
    if (!MayWriteFile(fileName, false))
        return false;
    const bool tailDropped = !Document().KeepsEveryByteRead();
    if (!(takeName ? Document().SaveAs(LocalPath(fileName)) : Document().SaveTo(LocalPath(fileName)))) {
        ShowMessage(QStringLiteral("Ошибка записи"));
        return false;
    }
    if (tailDropped)
        ShowMessage(QString::fromUtf8(kUnreadTailDroppedMessage));
    RememberRecentFile(fileName);
    return true;
}

bool TFileCommands::MayWriteFile(const QString& fileName, bool exported) {
    // Save As replaces any other file without a question, as the file dialogs always have;
    // the crossword check of the command line stays out of the window.
    const TTargetVerdict verdict = CheckWriteTarget({LocalPath(fileName), Document().FileName(), !exported, false, false});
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

bool TFileCommands::LoadIpuz(const QString& fileName) {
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
    Document().Import(read.Cells, read.Clues, LocalPath(fileName), read.Details);
    LastSaveName = CrosswordNameBeside(fileName);
    if (!read.Lost.empty())
        ShowMessage(QStringLiteral("<") + QString::fromStdString(LostMessage(read.Lost)));  // a list reads left-aligned
    return true;
}

bool TFileCommands::LoadCrossword(const QString& fileName, TLoadedName name) {
    if (IsIpuzFileName(LocalPath(fileName)))
        return LoadIpuz(fileName);
    // The document stays as it was unless the grid was sound; a damaged clue section costs
    // only the clues.
    const TPuzzleRead result = Document().Load(LocalPath(fileName), name);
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

bool TFileCommands::SaveCrosswordAs() {
    QString chosen;
    return ChooseFile(SaveDlg, LastSaveName, Main().FileName(), chosen) && SaveCrossword(chosen, true);
}

void TFileCommands::mmNewClick() {
    fmNew->MayReplace = [this] { return AskToSaveChanges(); };
    fmNew->OnCreate = [this](int cols, int rows) { Main().NewCrossword(cols, rows); };
    fmNew->exec();
}

void TFileCommands::mmOpenClick() {
    // The file is chosen before any question about unsaved changes.
    QString chosen;
    if (ChooseFile(OpenDlg, LastOpenName, Main().FileName(), chosen))
        OpenChosenFile(chosen);
    Main().FormResize();
}

TFileCommands::TOpenOutcome TFileCommands::OpenChosenFile(const QString& fileName) {
    if (!AskToSaveChanges())
        return TOpenOutcome::Kept;
    if (!LoadCrossword(fileName))
        return TOpenOutcome::Unreadable;
    Document().SetSelection({-1, -1, -1, -1});
    // The status bar's selection size is the old crossword's until the mouse moves again.
    Main().SGMouseMove(Grid().viewport()->mapFromGlobal(QCursor::pos()));
    RememberRecentFile(fileName);
    return TOpenOutcome::Opened;
}

void TFileCommands::mmSaveClick() {
    if (Document().SavesWithoutAsking())
        SaveCrossword(Main().FileName());
    else
        mmSaveAsClick();
}

void TFileCommands::mmSaveAsClick() { SaveCrosswordAs(); }

void TFileCommands::mmExitClick() { Main().close(); }

void TFileCommands::RememberRecentFile(const QString& fileName) { recent_->Remember(fileName); }

void TFileCommands::ForgetRecentFile(const QString& fileName) { recent_->Forget(fileName); }

// A file that no longer opens leaves the list.
void TFileCommands::mmOldItemClick(int index) {
    const QString path = recent_->PathAt(index);
    if (path.isEmpty())
        return;
    if (OpenChosenFile(path) == TOpenOutcome::Unreadable)
        ForgetRecentFile(path);
    Main().FormResize();
}

bool TFileCommands::AskToSaveChanges() {
    if (!Document().IsModified())
        return true;
    switch (WantSave(Main().FileName())) {
    case 1:
        mmSaveClick();
        return !Document().IsModified();
    case 2:
        return true;
    default:
        return false;
    }
}
