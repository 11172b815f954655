#pragma once
// Main window module: the main window `fmMain` with its menus, grid, toolbar and status bar
// over the crossword document (puzzle/CrosswordDocument.h) it edits. The grid `SG` shows the
// document's cells; the handlers read the document, call the Qt-free rules of editor/core and
// change it through one TCrosswordEdit per command, which makes the command one step of the
// history. The window hears every change as the document's listener.
//
// The handlers are split over files by role: uMain.cpp (window, start-up, layout, editing,
// drawing, font), uMainFiles.cpp (file commands), uMainShape.cpp (selection and edge
// commands), uMainDic.cpp (dictionary catalogue), uMainBars.cpp (toolbar, status-bar hints),
// uMainLinks.cpp (web links, about box), uMainHistory.cpp (undo and redo), uMainClipboard.cpp
// (cut, copy, paste), uMainLines.cpp (rows and columns at the cursor, moving everything),
// uMainRecent.cpp (recent files), uMainDrawAids.cpp (drawing mode, symmetry), uMainPuzzle.cpp
// (numbers, clues, export, print).
//
// Qt toggles a checkable action by itself before `triggered` arrives; handlers of such items
// (mmToolBar, mmStatusBar, the dictionary items) set the check mark explicitly afterwards.
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/TypingAdvance.h"
#include "puzzle/CrosswordDocument.h"

class QAction;
class QCloseEvent;
class QFileDialog;
class QFrame;
class QMenu;
class QPainter;
class QRect;
class QFont;
class TCellImageCache;
struct TCellLook;
class TCool;
class TDocumentGridSource;
class TFontDialog;
class TStatusBar;
class TStringGrid;

extern bool toDraw;           // pen of Ctrl-arrow drawing: false lays blocks, true clears

// The untitled crossword's name.
extern const QString UntitledName;
// The settings file, "Lexigrid.ini" in the configuration folder.
extern const QString SettingsFile;

class TfmMain : public QMainWindow, private TCrosswordListener {
    Q_OBJECT
public:
    // args: the command-line arguments after the program name; the first names a crossword
    // to open. The constructor builds the window and runs FormCreate.
    explicit TfmMain(const QStringList& args, QWidget* parent = nullptr);
    ~TfmMain() override;

    // The crossword this window edits.
    TCrosswordDocument& Document() { return document_; }
    const TCrosswordDocument& Document() const { return document_; }
    // The document's file name as the dialogs and the caption take it: a full path, or the
    // untitled name.
    QString FileName() const;

    // ---- Main menu -------------------------------------------------------------------
    QMenu* mmFile = nullptr;       // "&Файл"
    QAction* mmNew = nullptr;
    QAction* mmOpen = nullptr;
    QMenu* mmOld = nullptr;        // "Стар&ый": the recent files; hidden while there are none
    QAction* mmSave = nullptr;
    QAction* mmSaveAs = nullptr;
    QAction* N1 = nullptr;         // separator before Exit
    QAction* mmExit = nullptr;

    QMenu* mmEdit = nullptr;       // "&Правка"
    QAction* mmUndo = nullptr;     // enabled while there is something to undo
    QAction* mmRedo = nullptr;     // enabled while there is something to redo
    QAction* N3 = nullptr;
    QAction* mmCut = nullptr;
    QAction* mmCopy = nullptr;
    QAction* mmPaste = nullptr;
    QAction* mmDel = nullptr;
    QAction* mmDelText = nullptr;
    QAction* mmSelectAll = nullptr;

    QMenu* mmView = nullptr;       // "&Вид"
    QAction* mmToolBar = nullptr;
    QAction* mmStatusBar = nullptr;
    QAction* mmDrawMode = nullptr; // check item: plain arrows draw
    QAction* mmSymmetry = nullptr; // check item: drawing is mirrored through the centre

    QMenu* mmCrossword = nullptr;  // "&Кроссворд"
    QAction* mmFind = nullptr;
    QAction* mmFont = nullptr;
    QAction* N4 = nullptr;         // hidden separator
    QAction* mmGlobalSearch = nullptr; // hidden, disabled
    QAction* mmAutoFill = nullptr;     // hidden, disabled
    QAction* N5 = nullptr;             // hidden separator
    QAction* mmOptions = nullptr;      // hidden, disabled

    QMenu* mmDictions = nullptr;   // "&Словарь": dictionary items, then N2, then mmChangeDic
    QAction* N2 = nullptr;         // the "-" item ending the dictionary items
    QAction* mmChangeDic = nullptr;
    QAction* mmMoreDics = nullptr;  // after N2, shown when the menu hides dictionary items
    QAction* mmOpenDicFolder = nullptr; // "Открыть папку словарей": the user's own folder

    QMenu* mmGrid = nullptr;       // "С&етка"
    QMenu* mmAdd = nullptr;        // "&Добавить"
    QAction* mmAddSL = nullptr;
    QAction* mmAddSR = nullptr;
    QAction* mmAddSU = nullptr;
    QAction* mmAddSD = nullptr;
    QMenu* mmDelete = nullptr;     // "&Удалить"
    QAction* mmDelSL = nullptr;
    QAction* mmDelSR = nullptr;
    QAction* mmDelSU = nullptr;
    QAction* mmDelSD = nullptr;
    QAction* mmAddRow = nullptr;   // above the current row
    QAction* mmAddCol = nullptr;   // left of the current column
    QAction* N6 = nullptr;
    QAction* mmDelRow = nullptr;
    QAction* mmDelCol = nullptr;
    QAction* N7 = nullptr;
    QMenu* mmMoveAll = nullptr;    // "&Переместить Всё"
    QAction* mmMoveUp = nullptr;
    QAction* mmMoveDown = nullptr;
    QAction* mmMoveLeft = nullptr;
    QAction* mmMoveRight = nullptr;

    // Puzzle items (uMainPuzzle.cpp): "Номера" under "&Вид", "Определения..." under
    // "&Кроссворд", "Экспорт..." and "Печать..." under "&Файл".
    QAction* mmNumbers = nullptr;
    QAction* mmClues = nullptr;
    QAction* mmExport = nullptr;
    QAction* mmPrint = nullptr;

    QMenu* mmHelp = nullptr;       // "П&омощь"
    QAction* mmOpenWWW = nullptr;
    QAction* mmSendMail = nullptr;
    QAction* mmAbout = nullptr;
    QAction* mmHelpTopics = nullptr; // "&Помощь", F1: hidden, disabled

    // ---- Context menus ---------------------------------------------------------------
    QMenu* PopupMenu1 = nullptr;   // the grid's
    QAction* iiFind = nullptr;     // default item
    QMenu* iiAdd = nullptr;
    QAction* iiAddSL = nullptr;
    QAction* iiAddSR = nullptr;
    QAction* iiAddSU = nullptr;
    QAction* iiAddSD = nullptr;
    QMenu* iiDel = nullptr;
    QAction* iiDelSL = nullptr;
    QAction* iiDelSR = nullptr;
    QAction* iiDelSU = nullptr;
    QAction* iiDelSD = nullptr;
    QMenu* PopupMenu2 = nullptr;   // the toolbar's
    QAction* iiToolBar = nullptr;
    QMenu* PopupMenu3 = nullptr;   // the status bar's
    QAction* iiStatusBar = nullptr;

    // ---- Controls --------------------------------------------------------------------
    QFrame* ToolBar = nullptr;     // 28 px panel across the top
    QFrame* Bevel1 = nullptr;      // toolbar group separators
    QFrame* Bevel2 = nullptr;
    QFrame* Bevel3 = nullptr;
    QFrame* bv = nullptr;          // hover frame of the toolbar pictures, hidden at start
    std::array<TCool*, 12> ToolImages{}; // indexed 1 to 11; built by BuildToolBar
    QList<QPixmap> img;            // the toolbar pictures, in toolbar order
    TStringGrid* SG = nullptr;     // the crossword
    TStatusBar* StatusBar = nullptr; // panels 80 / 60 / 80 px
    TFontDialog* FontDialog = nullptr;
    QFileDialog* OpenDlg = nullptr;  // filter, default extension and options set at creation
    QFileDialog* SaveDlg = nullptr;

    // ---- Window, layout, closing (uMain.cpp) -----------------------------------------
    void FormCreate(const QStringList& args);
    void FormResize();
    bool FormCloseQuery();         // true: the window may close
    // While the crossword is modified, asks whether to save it first ("Да" runs Save). True
    // when the command that would replace it may go on: nothing was modified, the save reached
    // the disk, or the user chose "Нет"; "Отмена", a closed box or a failed save give false.
    bool AskToSaveChanges();
    void mmExitClick();

    // ---- Grid editing (uMain.cpp) and drawing (uMainPaint.cpp) -------------------------
    void SGKeyDown(int& key, Qt::KeyboardModifiers shift);
    void SGKeyPress(char& key);
    void SGMouseMove(const QPoint& pos);
    void SGDrawCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected);
    // The cell as SGDrawCell paints it, drawn afresh: the pixels the cached copies must equal.
    void PaintCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected);
    // Different cells SGDrawCell now copies from images instead of painting each time.
    int CachedCellImages() const;
    void mmFindClick();

    // ---- Font (uMain.cpp) ------------------------------------------------------------
    void mmFontClick();
    void FontDialogApply();

    // ---- File commands (uMainFiles.cpp) ----------------------------------------------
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
    // A crossword of block cells, as New and a fresh start make it; Save asks for a name.
    void NewCrossword(int cols, int rows, const std::string& fileName = kUntitledCrosswordName);
    // Open's steps after its dialog: the save prompt, then the file. Unreadable: the loader
    // reported that the file does not open; Kept: the prompt stopped it.
    enum class TOpenOutcome { Opened, Kept, Unreadable };
    TOpenOutcome OpenChosenFile(const QString& fileName);
    void mmNewClick();
    void mmOpenClick();
    void mmSaveClick();
    void mmSaveAsClick();

    // ---- Selection and edge commands (uMainShape.cpp) --------------------------------
    void mmDelClick();
    void mmDelTextClick();
    void mmSelectAllClick();
    void mmAddSLClick();
    void mmAddSRClick();
    void mmAddSUClick();
    void mmAddSDClick();
    void mmDelSLClick();
    void mmDelSRClick();
    void mmDelSUClick();
    void mmDelSDClick();

    // ---- Dictionary catalogue (uMainDic.cpp) -----------------------------------------
    void BuildDictionaryMenu();
    void ShowFirstDictionaryItems();
    void mmDicsClick(QAction* sender);
    void mmChangeDicClick();
    // Lists the dictionary folders again (the user's folder changed); marks are kept.
    void RebuildDictionaryMenu();
    void mmOpenDicFolderClick();

    // ---- Toolbar and status-bar hints (uMainBars.cpp) --------------------------------
    void BuildToolBar();
    void DisplayHint(const QString& hint);
    void StatusBarMouseMove(int x);
    void mmToolBarClick();
    void iiToolBarClick();
    void mmStatusBarClick();
    void iiStatusBarClick();
    void ImageEnter(TCool* sender);
    void ImageExit(TCool* sender);
    void FormMouseDown(QObject* sender);
    void FormMouseUp(QObject* sender);

    // ---- Autofill and grid check (uMainFill.cpp, uMainCheck.cpp) ----------------------
    QAction* mmCheck = nullptr;      // "Проверить", under "&Кроссворд"
    QAction* mmDeadSlots = nullptr;  // "Тупики", check item under "&Вид"
    void CreateFillCommands();       // shows mmAutoFill, adds mmCheck and mmDeadSlots
    void mmAutoFillClick();
    QAction* mmThemeFill = nullptr;  // "Автозаполнение с темой...", after mmAutoFill
    void mmThemeFillClick();
    void RunAutoFill(const std::vector<std::string>& theme);
    void mmCheckClick();
    void mmDeadSlotsClick();

    // ---- Links and about box (uMainLinks.cpp) ----------------------------------------
    void ExtendLinkHints();
    void mmOpenWWWClick();
    void mmSendMailClick();
    void mmAboutClick();

    // ---- Edit history (uMainHistory.cpp) ---------------------------------------------
    void mmUndoClick();
    void mmRedoClick();

    // ---- Clipboard (uMainClipboard.cpp) ----------------------------------------------
    void mmCutClick();
    void mmCopyClick();
    void mmPasteClick();

    // ---- Rows, columns, moving everything (uMainLines.cpp) ---------------------------
    void mmAddRowClick();
    void mmAddColClick();
    void mmDelRowClick();
    void mmDelColClick();
    void mmMoveUpClick();
    void mmMoveDownClick();
    void mmMoveLeftClick();
    void mmMoveRightClick();

    // ---- Recent files (uMainRecent.cpp) ----------------------------------------------
    void ReadRecentFiles();
    void RememberRecentFile(const QString& fileName);
    void ForgetRecentFile(const QString& fileName);
    void mmOldItemClick(int index);

    // ---- Drawing aids (uMainDrawAids.cpp) --------------------------------------------
    void ReadDrawAids();
    void mmDrawModeClick();
    void mmSymmetryClick();
    // Whether arrow keys with these modifiers draw: with Ctrl, or plain in drawing mode.
    bool ArrowsDraw(Qt::KeyboardModifiers shift) const;
    bool Symmetric() const;
    // ---- Puzzle: numbers, clues, export, print (uMainPuzzle.cpp) ----------------------
    void CreatePuzzleMenus();
    void mmNumbersClick();
    void mmCluesClick();
    void mmExportClick();
    void mmPrintClick();
    // ---- Global search, settings, manual (uMainSearchHelp.cpp) -----------------------
    void ConnectSearchOptionsHelp();
    void mmGlobalSearchClick();
    void mmOptionsClick();
    void mmHelpTopicsClick();
    // A typed letter moves the cursor on along the slot (the "advance" option).
    bool AdvanceTyping = false;
    void NoteTypingKey(int key);
    void AdvanceAfterLetter();

    // Caption by the rule: "Lexigrid - " and the name after the last "/".
    void SetCaptionFromFileName();
    // Lets the grid take the client area left between the bars, as laid out now.
    void FitGridToClient();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Declared first: the grid shows the document from its creation on.
    TCrosswordDocument document_;
    std::unique_ptr<TDocumentGridSource> gridSource_;
    void CrosswordChanged(const TCrosswordChange& change) override;
    // "Изменён" in status panel 1 while the crossword differs from its file.
    void ShowModified();
    void UpdateHistoryItems();
    std::vector<std::string> recentFiles_;  // UTF-8 absolute paths, newest first
    void WriteRecentFiles();
    void ShowRecentFiles();
    TTypingDirection typingDirection_ = TTypingDirection::Across;

    // SGDrawCell paints each different cell once and copies it: a repaint covers thousands.
    std::unique_ptr<TCellImageCache> cellImages_;
    // The numbered cells' looks and numbers while the numbers are shown, without their letters.
    std::unique_ptr<TCellImageCache> numberedImages_;

    void PaintCellLook(QPainter& canvas, const QRect& rect, const TCellLook& look, const std::string& letter);
    // A numbered cell: its look and number copied from their image once painted by
    // PaintNumberUnderLetter, then the letter over them (PaintLetterOverNumber).
    void PaintNumberedCell(QPainter& canvas, const QRect& rect, const TCellLook& look, const std::string& letter,
                           bool selected, int number, int paintedOver);
    void PaintNumberUnderLetter(QPainter& canvas, const QRect& rect, const TCellLook& look, int number);
    void PaintLetterOverNumber(QPainter& canvas, const QRect& rect, const TCellLook& look, const std::string& letter);
    // The letter in the canvas's font and the grid's letter colour, its text cell at `box`.
    void DrawLetter(QPainter& canvas, const QRect& box, const std::string& letter);
    // Where the letter's text cell lies, and the pixels a cell's painting may touch.
    QRect LetterBox(const QFont& font, const QRect& rect, const std::string& letter);
    QRect CellReach(const QFont& font, const QRect& rect, const TCellLook& look, const std::string& letter);

    void CreateMenus();
    void CreatePopupMenus();
    void CreateControls();
    void ConnectGrid();
};

extern TfmMain* fmMain;
