// Main window: its controls, its menus and their anchors, start-up, layout fitting, closing,
// the grid's wiring and the letter font (the cells are drawn in uMainPaint.cpp; the commands
// are the features', uMainFeatures.cpp).
#include "editor/uMain.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "grid/GridRules.h"
#include "editor/DocumentGridSource.h"
#include "editor/MainFeature.h"
#include "editor/MenuItems.h"
#include "editor/core/Caption.h"
#include "editor/core/FormFit.h"
#include "editor/core/GridEditing.h"
#include "editor/core/GridShape.h"
#include "editor/uClueLibrary.h"
#include "editor/uMainEditing.h"
#include "editor/uMainFiles.h"
#include "editor/uMainPaint.h"
#include "platform/ApplicationHint.h"
#include "platform/CellImageCache.h"
#include "platform/FontCellHeight.h"
#include "platform/FontDialog.h"
#include "platform/IniFile.h"
#include "platform/LocalPath.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "search/core/DictionaryFolders.h"

// Builds the window in a fixed order and then keeps it in step with the crossword document. The
// constructor makes controls, menus, grid callbacks and features, and FormCreate then restores the
// font, opens or makes a crossword and attaches the window as the document's listener. From then
// on edits come back through CrosswordChanged, which updates the window's own parts before passing
// the change to the features. FormResize is the common path for layout: a new grid size, a window
// resize or a toggled bar leads there, and it derives the cell side and letter size from the space
// left.
const QString UntitledName = QString::fromUtf8(kUntitledCrosswordName);

bool toDraw = false;

// Set at the start of the constructor and cleared in the destructor, so code that can run outside
// the window's life has to test it for null, as the hint handler does.
TfmMain* fmMain = nullptr;
const QString SettingsFile = QString::fromLatin1(kSettingsFileName);

namespace {

const QString FontSection = QStringLiteral("font");
const QString NameKey = QStringLiteral("name");
const QString ColorKey = QStringLiteral("color");
const QString DefaultTypeface = QStringLiteral("Times New Roman");
// StatusBarMouseMove in uMainBars.cpp compares the panel's text with its own copy of this word, so
// the two constants must stay equal or the hint will call a changed crossword unchanged.
const QString ModifiedMark = QStringLiteral("Изменён");

constexpr int StartWidth = 393;
constexpr int StartHeight = 324;
constexpr int StartCols = 10;
constexpr int StartRows = 10;
constexpr int ToolBarHeight = 28;
const QColor SilverColor(192, 192, 192);

// The bounds are in the parent's coordinates and stay as given, since the toolbar has no layout to
// move its children. The parent owns the frame.
QFrame* AddBevel(QWidget* parent, QFrame::Shadow shadow, const QRect& bounds) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(shadow);
    bevel->setLineWidth(1);
    bevel->setGeometry(bounds);
    return bevel;
}

}  // namespace

// The order of the calls matters: the popup menus and grid callbacks attach to controls made by
// CreateControls, the features find the menu anchors already in place, and FormCreate uses the
// finished features.
TfmMain::TfmMain(const QStringList& args, QWidget* parent)
    : QMainWindow(parent), gridSource_(std::make_unique<TDocumentGridSource>(document_)),
      cellImages_(NewCellImages()), numberedImages_(NewNumberedCellImages()) {
    // FormCreate's steps reach this window through fmMain (the message box, the hint handler),
    // so the global names it from the start of its creation.
    fmMain = this;
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    CreateControls();
    CreateMenus();
    CreatePopupMenus();
    ConnectGrid();
    CreateFeatures();
    resize(StartWidth, StartHeight);
    // Centres the nominal size on the whole screen: half of 393 by 324 is 196 by 162 in integer
    // division, so the corner lies that far left of and above the screen's centre.
    if (const QScreen* s = screen())
        move(s->geometry().center() - QPoint(StartWidth / 2, StartHeight / 2));
    FormCreate(args);
}

TfmMain::~TfmMain() {
    // The members, the features among them, are destroyed after this body, and the document
    // outlasts the features. Detaching first keeps a late change from reaching a window that is
    // being taken apart.
    document_.SetListener(nullptr);
    // Another window may have taken over the global since, and its pointer must survive this one's
    // end.
    if (fmMain == this)
        fmMain = nullptr;
}

void TfmMain::CreateControls() {
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(client);

    ToolBar = new QFrame(client);
    ToolBar->setFixedHeight(ToolBarHeight);
    ToolBar->setFrameShape(QFrame::Panel);
    ToolBar->setFrameShadow(QFrame::Raised);
    ToolBar->setAutoFillBackground(true);
    QPalette toolBarColors = ToolBar->palette();
    toolBarColors.setColor(QPalette::Window, SilverColor);
    ToolBar->setPalette(toolBarColors);
    ToolBar->setStatusTip(QStringLiteral("Панель инструментов. Её можно спрятать"));
    Bevel1 = AddBevel(ToolBar, QFrame::Sunken, QRect(81, 3, 2, 22));
    Bevel2 = AddBevel(ToolBar, QFrame::Sunken, QRect(185, 3, 2, 22));
    Bevel3 = AddBevel(ToolBar, QFrame::Sunken, QRect(241, 3, 2, 22));
    bv = AddBevel(ToolBar, QFrame::Raised, QRect(0, 0, 24, 22));
    bv->hide();

    SG = new TStringGrid(*gridSource_, client);
    SG->SetColor(SilverColor);
    SG->setStatusTip(QStringLiteral("Кроссворд"));

    StatusBar = new TStatusBar(client);
    // Panel 0 shows the cell position and selection (SGMouseMove), panel 1 the modified mark
    // (ShowModified) and panel 2 the hints (DisplayHint). These methods address the panels by
    // index, so the order of the calls is fixed.
    StatusBar->AddPanel(80, Qt::AlignHCenter);
    StatusBar->AddPanel(60, Qt::AlignLeft);
    StatusBar->AddPanel(80, Qt::AlignLeft);

    layout->addWidget(ToolBar);
    // The grid alone has a stretch factor, so it takes the height the bars leave; hiding the 28 px
    // toolbar hands those pixels to the cells.
    layout->addWidget(SG, 1);
    layout->addWidget(StatusBar);

    FontDialog = new TFontDialog(QFont(QStringLiteral("MS Sans Serif"), 8), this);
    // Apply changes the grid's font while the dialog stays open, through the same method
    // mmFontClick calls after the dialog is accepted.
    FontDialog->OnApply = [this] { FontDialogApply(); };
}

// Makes just the window's own items and the separators. The separators are kept in members because
// the features insert their items around them later, so they must exist before CreateFeatures.
void TfmMain::CreateMenus() {
    QMenuBar* bar = menuBar();

    mmFile = AddMainMenu(bar, QStringLiteral("&Файл"), QStringLiteral("Операции с файлами"));
    N1 = mmFile->addSeparator();

    mmEdit = AddMainMenu(bar, QStringLiteral("&Правка"),
                         QStringLiteral("Операции с выделенным фрагментом"));
    N3 = mmEdit->addSeparator();

    mmView = AddMainMenu(bar, QStringLiteral("&Вид"),
                         QStringLiteral("Команды управления внешним видом программы"));
    mmToolBar = AddItem(mmView, QStringLiteral("Панель инструментов"),
                        QStringLiteral("Спрятать панель инструментов"));
    mmStatusBar = AddItem(mmView, QStringLiteral("Строка состояния"),
                          QStringLiteral("Спрятать строку состояния"));
    for (QAction* item : {mmToolBar, mmStatusBar}) {
        item->setCheckable(true);
        item->setChecked(true);
    }

    mmCrossword = AddMainMenu(bar, QStringLiteral("&Кроссворд"), QStringLiteral("Кроссворд"));
    mmFont = AddItem(mmCrossword, QStringLiteral("Шрифт..."), QStringLiteral("Сменить шрифт"));
    N4 = mmCrossword->addSeparator();
    N5 = mmCrossword->addSeparator();

    mmDictions = bar->addMenu(QStringLiteral("&Словарь"));
    mmGrid = AddMainMenu(bar, QStringLiteral("С&етка"), QStringLiteral("Команды для работы с сеткой кроссворда"));
    mmHelp = AddMainMenu(bar, QStringLiteral("П&омощь"), QStringLiteral("Помощь"));

    // Qt emits triggered when an item is chosen, not on setChecked, so the handlers can set the
    // check mark themselves without being called again.
    connect(mmToolBar, &QAction::triggered, this, &TfmMain::mmToolBarClick);
    connect(mmStatusBar, &QAction::triggered, this, &TfmMain::mmStatusBarClick);
    connect(mmFont, &QAction::triggered, this, &TfmMain::mmFontClick);
}

void TfmMain::CreatePopupMenus() {
    PopupMenu1 = new QMenu(this);
    SG->SetPopupMenu(PopupMenu1);

    PopupMenu2 = new QMenu(this);
    iiToolBar = PopupMenu2->addAction(QStringLiteral("Спрятать"));
    iiToolBar->setStatusTip(QStringLiteral("Спрятать"));
    // Without this policy Qt does not emit customContextMenuRequested. The signal gives the
    // position in toolbar coordinates, while popup needs global ones.
    ToolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ToolBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu2->popup(ToolBar->mapToGlobal(pos)); });
    connect(iiToolBar, &QAction::triggered, this, &TfmMain::iiToolBarClick);

    PopupMenu3 = new QMenu(this);
    iiStatusBar = PopupMenu3->addAction(QStringLiteral("Спрятать"));
    iiStatusBar->setStatusTip(QStringLiteral("Спрятать"));
    StatusBar->SetPopupMenu(PopupMenu3);
    connect(iiStatusBar, &QAction::triggered, this, &TfmMain::iiStatusBarClick);
}

void TfmMain::ConnectGrid() {
    SG->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect, bool selected) {
        SGDrawCell(canvas, col, row, rect, selected);
    };
    // The key goes by reference through SGKeyDown to the editing feature, so a change made there
    // is seen by the grid; OnKeyPress does the same with its character.
    SG->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { SGKeyDown(key, shift); };
    SG->OnKeyPress = [this](char& key) { SGKeyPress(key); };
    SG->OnMouseMove = [this](const QPoint& pos) { SGMouseMove(pos); };
    SG->OnDblClick = [this] { mmFindClick(); };
    StatusBar->OnMouseMove = [this](int x) { StatusBarMouseMove(x); };
}

void TfmMain::FormCreate(const QStringList& args) {
    {
        // Name and colour are read with defaults and written straight back, so a first start
        // leaves both keys in a writable file: Times New Roman and colour 0.
        TIniFile settings(SettingsFile);
        SG->CanvasFont().setFamily(settings.ReadString(FontSection, NameKey, DefaultTypeface));
        SG->SetCanvasFontColor(settings.ReadInteger(FontSection, ColorKey, 0));
        // An unwritable settings file must not stop the start; the defaults stay in use.
        settings.WriteString(FontSection, NameKey, SG->CanvasFont().family());
        settings.WriteInteger(FontSection, ColorKey, SG->CanvasFontColor());
    }

    // By now every feature has been constructed and the grid's font is set, but no crossword has
    // been loaded and the window is not yet listening to the document.
    for (const std::unique_ptr<TMainFeature>& feature : features_)
        feature->Start();
    // Through fmMain: the handler outlives any one window object.
    SetApplicationHintHandler([](const QString& hint) {
        if (fmMain)
            fmMain->DisplayHint(hint);
    });

    bool loaded = false;
    if (!args.isEmpty()) {
        // A file opened from the command line or the file manager is saved in place, as one
        // opened with Open: Save writes it back instead of asking for a name.
        TFileCommands& files = Feature<TFileCommands>();
        loaded = files.LoadCrossword(args.first());
        if (loaded)
            files.RememberRecentFile(args.first());
    }
    if (!loaded) {
        // Without a crossword from the command line (or when it could not be read) the
        // window starts with the block grid of a fresh start, under the name it was given.
        FitGridToClient();
        NewCrossword(StartCols, StartRows, args.isEmpty() ? kUntitledCrosswordName : LocalPath(args.first()));
        // The listener is attached further down, so NewCrossword does not reach CrosswordChanged
        // here and the cells have to be sized by a direct call.
        FormResize();
    }
    FitGridToClient();
    SetCaptionFromFileName();
    // Each picture captures its action and hint while the toolbar is being built, so features must
    // have called PlaceOnToolBar before this point; a later call would not reach the picture.
    BuildToolBar();
    // Changes made so far were not announced to the window. The lines below make up for that by
    // refreshing the grid and the mark, then telling the features that everything changed.
    document_.SetListener(this);
    SG->CellsChanged();
    ShowModified();
    for (const std::unique_ptr<TMainFeature>& feature : features_)
        feature->CrosswordChanged({true, true, true, true});
}

void TfmMain::NewCrossword(int cols, int rows, const std::string& fileName) {
    TGridCells cells(1, 1);
    MakeBlockGrid(cells, cols, rows);
    document_.New(std::move(cells), fileName);
}

QString TfmMain::FileName() const { return FromLocalPath(document_.FileName()); }

// Size comes first so that the cells have their new side before anything else is refreshed. The
// features come last and find the window's own parts already up to date.
void TfmMain::CrosswordChanged(const TCrosswordChange& change) {
    if (change.Size)
        FormResize();
    if (change.Cells)
        SG->CellsChanged();
    if (change.State) {
        ShowModified();
        SetCaptionFromFileName();
    }
    for (const std::unique_ptr<TMainFeature>& feature : features_)
        feature->CrosswordChanged(change);
}

void TfmMain::ShowModified() { StatusBar->SetPanelText(1, document_.IsModified() ? ModifiedMark : QString()); }

// Qt normally lays widgets out on a later event. Activating the outer layout and then the inner
// one does it at once, so FormResize reads the grid's present size instead of the one before a bar
// was hidden or the window resized.
void TfmMain::FitGridToClient() {
    layout()->activate();
    centralWidget()->layout()->activate();
}

void TfmMain::SetCaptionFromFileName() {
    setWindowTitle(QString::fromStdU32String(MainCaption(FileName().toStdU32String())));
}

void TfmMain::FormResize() {
    // The limits count the window with its frame; resize() takes the size without it.
    const QRect outer = frameGeometry();
    // For example, an outer width of 409 around a client width of 393 gives a frame of 16, which
    // is taken off the fitted width again before resize().
    const int frameWidth = outer.width() - width();
    const int frameHeight = outer.height() - height();
    const int screenHeight = screen() ? screen()->geometry().height() : outer.height();
    const TWindowBox fitted = FitWindowLimits({outer.top(), outer.width(), outer.height()}, screenHeight);
    // Resizing a shown window comes back here through resizeEvent. The comparison leaves a window
    // that already fits alone, which ends that round.
    if (fitted.width != outer.width() || fitted.height != outer.height())
        resize(fitted.width - frameWidth, fitted.height - frameHeight);

    FitGridToClient();
    // One side serves as both column width and row height, so the cells stay square whatever the
    // window's proportions, and the letter height is derived from it.
    const int side = CellSide(SG->width(), SG->height(), SG->ColCount(), SG->RowCount());
    SG->SetDefaultColWidth(side);
    SG->SetDefaultRowHeight(side);
    SetFontCellHeight(SG->CanvasFont(), LetterHeight(side));
    SG->Repaint();
}

bool TfmMain::FormCloseQuery() { return Feature<TFileCommands>().AskToSaveChanges(); }

void TfmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

// A false answer from FormCloseQuery cancels the close, and the window stays open with its
// crossword. The clue library is finished only once closing is settled.
void TfmMain::closeEvent(QCloseEvent* e) {
    if (FormCloseQuery()) {
        // Clues the author wrote while another program held the library go in now.
        FinishSessionClueLibrary();
        e->accept();
    } else {
        e->ignore();
    }
}

void TfmMain::SGKeyDown(int& key, Qt::KeyboardModifiers shift) { Feature<TEditCommands>().SGKeyDown(key, shift); }

void TfmMain::SGKeyPress(char& key) { Feature<TEditCommands>().SGKeyPress(key); }

void TfmMain::SGMouseMove(const QPoint& pos) {
    // Both start at -1, so CellPositionText gets a defined value even if MouseToCell sets nothing.
    int col = -1;
    int row = -1;
    SG->MouseToCell(pos, col, row);
    StatusBar->SetPanelText(0, ToQt(CellPositionText(col, row, SG->Selection())));
}

void TfmMain::mmFontClick() {
    if (FontDialog->Execute())
        FontDialogApply();
}

// Takes only typeface and colour from the dialog; a size chosen there has no effect, because the
// letter size follows the cell side. Running it twice, by Apply and then OK, gives the same
// result.
void TfmMain::FontDialogApply() {
    TIniFile settings(SettingsFile);
    SG->CanvasFont().setFamily(FontDialog->Font().family());
    // Another typeface takes another size for the same cell height.
    SetFontCellHeight(SG->CanvasFont(), LetterHeight(SG->DefaultRowHeight()));
    SG->SetCanvasFontColor(FontDialog->Color());
    settings.WriteString(FontSection, NameKey, SG->CanvasFont().family());
    settings.WriteInteger(FontSection, ColorKey, SG->CanvasFontColor());
    SG->Repaint();
}
