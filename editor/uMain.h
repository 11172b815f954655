#pragma once
// Main window module: the main window `fmMain` with its menus, grid, toolbar and status bar
// over the crossword document (puzzle/CrosswordDocument.h) it edits. The grid `SG` shows the
// document's cells; every command changes them through one TCrosswordEdit, which makes the
// command one step of the history. The window hears every change as the document's listener
// and passes it on to its features.
//
// The window itself keeps the layout (uMain.cpp), the toolbar and status bar (uMainBars.cpp)
// and the grid's drawing (uMainPaint.cpp). Everything else is a feature (editor/MainFeature.h),
// one class per file pair, registered in uMainFeatures.cpp: files, editing and clipboard, grid
// shape, history, clues and numbers, export and print, dictionaries and search, fill and
// check, settings, help. A feature puts its items into the menus below at the anchors named
// here and its actions on the toolbar with PlaceOnToolBar.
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
#include <stdexcept>
#include <string>
#include <vector>

#include "puzzle/CrosswordDocument.h"

class QAction;
class QCloseEvent;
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
class TMainFeature;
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
    // to open. The constructor builds the window and its features and runs FormCreate.
    explicit TfmMain(const QStringList& args, QWidget* parent = nullptr);
    ~TfmMain() override;

    // The crossword this window edits.
    TCrosswordDocument& Document() { return document_; }
    const TCrosswordDocument& Document() const { return document_; }
    // The document's file name as the dialogs and the caption take it: a full path, or the
    // untitled name.
    QString FileName() const;

    // The registered feature of this class (editor/uMainFeatures.cpp registers them all).
    template <class TFeature>
    TFeature& Feature() const {
        for (const std::unique_ptr<TMainFeature>& feature : features_) {
            if (auto* found = dynamic_cast<TFeature*>(feature.get()))
                return *found;
        }
        throw std::logic_error("main window feature not registered");
    }

    // ---- Main menu: the menus in their order, and the anchors the features insert at -----
    QMenu* mmFile = nullptr;       // "&Файл": file commands, export and print, N1, "&Выход"
    QAction* N1 = nullptr;         // separator before "&Выход"
    QMenu* mmEdit = nullptr;       // "&Правка": Undo and Redo, N3, the editing commands
    QAction* N3 = nullptr;
    QMenu* mmView = nullptr;       // "&Вид": the bars, then the features' switches
    QAction* mmToolBar = nullptr;
    QAction* mmStatusBar = nullptr;
    QMenu* mmCrossword = nullptr;  // "&Кроссворд": word choice, font, clues, N4, search and
    QAction* mmFont = nullptr;     //   fill, N5, settings
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QMenu* mmDictions = nullptr;   // "&Словарь": the dictionary items, then the catalogue's commands
    QMenu* mmGrid = nullptr;       // "С&етка": the shape commands
    QMenu* mmHelp = nullptr;       // "П&омощь"

    // ---- Context menus ---------------------------------------------------------------
    QMenu* PopupMenu1 = nullptr;   // the grid's: the features' items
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

    // ---- Window, layout, closing (uMain.cpp) -----------------------------------------
    void FormCreate(const QStringList& args);
    void FormResize();
    bool FormCloseQuery();         // true: the window may close
    // A crossword of block cells, as New and a fresh start make it; Save asks for a name.
    void NewCrossword(int cols, int rows, const std::string& fileName = kUntitledCrosswordName);

    // ---- Grid (uMain.cpp: its keys go to the editing feature; uMainPaint.cpp) ---------
    void SGKeyDown(int& key, Qt::KeyboardModifiers shift);
    void SGKeyPress(char& key);
    void SGMouseMove(const QPoint& pos);
    void SGDrawCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected);
    // The cell as SGDrawCell paints it, drawn afresh: the pixels the cached copies must equal.
    void PaintCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected);
    // Different cells SGDrawCell now copies from images instead of painting each time.
    int CachedCellImages() const;

    // ---- Font (uMain.cpp) ------------------------------------------------------------
    void mmFontClick();
    void FontDialogApply();

    // ---- Toolbar and status-bar hints (uMainBars.cpp) --------------------------------
    // The action toolbar picture k (1 to 11) runs and whose hint it shows.
    void PlaceOnToolBar(int picture, QAction* action);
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

    // ---- The features' handlers by their own names (uMainFeatures.cpp) ----------------
    void mmNewClick();
    void mmOpenClick();
    void mmSaveClick();
    void mmSaveAsClick();
    void mmUndoClick();
    void mmRedoClick();
    void mmFindClick();
    void mmAddSLClick();
    void mmAddSUClick();
    void mmDelSLClick();
    void mmDelSUClick();
    void mmNumbersClick();
    void mmCluesClick();
    void mmExportClick();
    void mmDicsClick(QAction* sender);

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

    // The features, in the order they were registered; made after the window's own parts.
    std::vector<std::unique_ptr<TMainFeature>> features_;
    template <class TFeature>
    void AddFeature() {
        features_.push_back(std::make_unique<TFeature>(*this));
    }
    void CreateFeatures();
    std::array<QAction*, 12> toolActions_{};  // indexed as ToolImages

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
