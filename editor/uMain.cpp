// Main window: its controls and menus, start-up, layout fitting, closing, grid editing and
// the letter font (the cells are drawn in uMainPaint.cpp).
#include "editor/uMain.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "services/uMessage.h"
#include "editor/uClueLibrary.h"
#include "editor/core/Caption.h"
#include "basics/CellKinds.h"
#include "basics/GridRules.h"
#include "editor/core/FormFit.h"
#include "editor/core/GridEditing.h"
#include "editor/core/GridShape.h"
#include "basics/Cp1251.h"
#include "grid/SlotFinder.h"
#include "services/LetterSwitch.h"
#include "editor/DocumentGridSource.h"
#include "editor/uMainPaint.h"
#include "editor/uMainPuzzle.h"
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
#include "search/uGetMeWord.h"

const QString UntitledName = QString::fromUtf8(kUntitledCrosswordName);

bool toDraw = false;

TfmMain* fmMain = nullptr;
const QString SettingsFile = QString::fromLatin1(kSettingsFileName);

namespace {

const QString FontSection = QStringLiteral("font");
const QString NameKey = QStringLiteral("name");
const QString ColorKey = QStringLiteral("color");
const QString DefaultTypeface = QStringLiteral("Times New Roman");
const QString ModifiedMark = QStringLiteral("Изменён");

constexpr int StartWidth = 393;
constexpr int StartHeight = 324;
constexpr int StartCols = 10;
constexpr int StartRows = 10;
constexpr int ToolBarHeight = 28;
const QColor SilverColor(192, 192, 192);

QAction* AddItem(QMenu* menu, const QString& caption, const QString& hint,
                 const QKeySequence& shortcut = QKeySequence()) {
    QAction* item = menu->addAction(caption);
    item->setStatusTip(hint);
    item->setShortcut(shortcut);
    return item;
}

// Items of the design that do nothing yet: present, but hidden and disabled.
QAction* Hide(QAction* item) {
    item->setVisible(false);
    item->setEnabled(false);
    return item;
}

QAction* AddHidden(QMenu* menu, const QString& caption, const QKeySequence& shortcut = QKeySequence()) {
    return Hide(AddItem(menu, caption, QString(), shortcut));
}

QAction* AddHiddenSeparator(QMenu* menu) { return Hide(menu->addSeparator()); }

QMenu* AddMenu(QMenu* parent, const QString& caption, const QString& hint) {
    QMenu* menu = parent->addMenu(caption);
    menu->menuAction()->setStatusTip(hint);
    return menu;
}

QMenu* AddMainMenu(QMenuBar* bar, const QString& caption, const QString& hint) {
    QMenu* menu = bar->addMenu(caption);
    menu->menuAction()->setStatusTip(hint);
    return menu;
}

QFrame* AddBevel(QWidget* parent, QFrame::Shadow shadow, const QRect& bounds) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(shadow);
    bevel->setLineWidth(1);
    bevel->setGeometry(bounds);
    return bevel;
}

}  // namespace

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
    CreateFillCommands();
    resize(StartWidth, StartHeight);
    if (const QScreen* s = screen())
        move(s->geometry().center() - QPoint(StartWidth / 2, StartHeight / 2));
    FormCreate(args);
}

TfmMain::~TfmMain() {
    document_.SetListener(nullptr);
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
    StatusBar->AddPanel(80, Qt::AlignHCenter);
    StatusBar->AddPanel(60, Qt::AlignLeft);
    StatusBar->AddPanel(80, Qt::AlignLeft);

    layout->addWidget(ToolBar);
    layout->addWidget(SG, 1);
    layout->addWidget(StatusBar);

    FontDialog = new TFontDialog(QFont(QStringLiteral("MS Sans Serif"), 8), this);
    FontDialog->OnApply = [this] { FontDialogApply(); };

    // Filters, extension and start folder are set before each showing (editor/uMainFiles.cpp).
    OpenDlg = new QFileDialog(this);
    OpenDlg->setOption(QFileDialog::DontUseNativeDialog);
    OpenDlg->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDlg->setFileMode(QFileDialog::ExistingFile);
    SaveDlg = new QFileDialog(this);
    SaveDlg->setOption(QFileDialog::DontUseNativeDialog);
    SaveDlg->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDlg->setAcceptMode(QFileDialog::AcceptSave);
    SaveDlg->setFileMode(QFileDialog::AnyFile);
}

void TfmMain::CreateMenus() {
    QMenuBar* bar = menuBar();

    mmFile = AddMainMenu(bar, QStringLiteral("&Файл"), QStringLiteral("Операции с файлами"));
    mmNew = AddItem(mmFile, QStringLiteral("&Новый..."), QStringLiteral("Создать новый кроссворд"),
                    QKeySequence(Qt::CTRL | Qt::Key_N));
    mmOpen = AddItem(mmFile, QStringLiteral("&Открыть..."), QStringLiteral("Загрузить кроссворд"),
                     QKeySequence(Qt::CTRL | Qt::Key_O));
    mmOld = AddMenu(mmFile, QStringLiteral("Стар&ый"), QStringLiteral("Открыть старый кроссворд"));
    for (int i = 0; i < 5; ++i)
        connect(AddHidden(mmOld, QString()), &QAction::triggered, this, [this, i] { mmOldItemClick(i); });
    Hide(mmOld->menuAction());
    mmSave = AddItem(mmFile, QStringLiteral("&Сохранить"),
                     QStringLiteral("Сохранить кроссворд на диск под текущим именем"),
                     QKeySequence(Qt::CTRL | Qt::Key_S));
    mmSaveAs = AddItem(mmFile, QStringLiteral("Сохранить &Как..."),
                       QStringLiteral("Сохранить кроссворд на диск под другим именем"),
                       QKeySequence(Qt::SHIFT | Qt::Key_F2));
    N1 = mmFile->addSeparator();
    mmExit = AddItem(mmFile, QStringLiteral("&Выход"), QStringLiteral("Выход из программы"));

    mmEdit = AddMainMenu(bar, QStringLiteral("&Правка"),
                         QStringLiteral("Операции с выделенным фрагментом"));
    mmUndo = AddItem(mmEdit, QStringLiteral("Undo"), QStringLiteral("Анду"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mmRedo = AddItem(mmEdit, QStringLiteral("Redo"), QStringLiteral("Реду"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mmRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    N3 = mmEdit->addSeparator();
    mmCut = AddItem(mmEdit, QStringLiteral("&Вырезать"),
                    QStringLiteral("Скопировать выделенный фрагмент в буфер обмена и удалить"));
    mmCopy = AddItem(mmEdit, QStringLiteral("&Копировать"), QStringLiteral("Скопировать выделенный фрагмент в буфер обмена"));
    mmPaste = AddItem(mmEdit, QStringLiteral("Вст&авить"), QStringLiteral("Вставить фрагмент из буфер обмена"));
    // The classic keys first (the menu shows them), then the ones every desktop knows.
    mmCut->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_X)});
    mmCopy->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_C)});
    mmPaste->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_V)});
    mmDel = AddItem(mmEdit, QStringLiteral("&Удалить"), QStringLiteral("Удалить выделенный фрагмент"),
                    QKeySequence(Qt::Key_Delete));
    mmDelText = AddItem(mmEdit, QStringLiteral("Удалить &Текст"),
                        QStringLiteral("Удалить текст из выделенного фрагмента"),
                        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mmSelectAll = AddItem(mmEdit, QStringLiteral("Выделить В&сё"), QStringLiteral("Выделить весь кроссворд"),
                          QKeySequence(Qt::CTRL | Qt::Key_A));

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
    mmDrawMode = AddItem(mmView, QStringLiteral("Режим Рисования"), QStringLiteral("Стрелки рисуют, как с Ctrl"));
    mmSymmetry = AddItem(mmView, QStringLiteral("Симметрия"),
                         QStringLiteral("Пробел, Insert и рисование меняют и симметричную клетку"));
    mmDrawMode->setCheckable(true);
    mmSymmetry->setCheckable(true);

    mmCrossword = AddMainMenu(bar, QStringLiteral("&Кроссворд"), QStringLiteral("Кроссворд"));
    mmFind = AddItem(mmCrossword, QStringLiteral("&Подобрать Слово..."),
                     QStringLiteral("Подобрать слово для данной ячейки"));
    mmFont = AddItem(mmCrossword, QStringLiteral("Шрифт..."), QStringLiteral("Сменить шрифт"));
    N4 = AddHiddenSeparator(mmCrossword);
    mmGlobalSearch = AddHidden(mmCrossword, QStringLiteral("&Глобальный Поиск..."));
    mmAutoFill = AddHidden(mmCrossword, QStringLiteral("&Автозаполнение"));
    N5 = AddHiddenSeparator(mmCrossword);
    mmOptions = AddHidden(mmCrossword, QStringLiteral("&Настройки..."));

    mmDictions = bar->addMenu(QStringLiteral("&Словарь"));
    // A plain separator: the styles draw a separator's text beside its line.
    N2 = mmDictions->addSeparator();
    mmChangeDic = mmDictions->addAction(QStringLiteral("Сменить словарь..."));
    mmOpenDicFolder = AddItem(mmDictions, QStringLiteral("Открыть папку словарей"),
                              QStringLiteral("Открыть папку своих словарей в файловом менеджере"));

    mmGrid = AddMainMenu(bar, QStringLiteral("С&етка"), QStringLiteral("Команды для работы с сеткой кроссворда"));
    mmAdd = AddMenu(mmGrid, QStringLiteral("&Добавить"),
                    QStringLiteral("Добавление строк, столбцов по границам поля кроссворда"));
    mmAddSL = AddItem(mmAdd, QStringLiteral("Столбец С&лева"),
                      QStringLiteral("Добавление столбца к левой границе поля кроссворда"));
    mmAddSR = AddItem(mmAdd, QStringLiteral("Столбец С&права"),
                      QStringLiteral("Добавление столбца к провой границе поля кроссворда"));
    mmAddSU = AddItem(mmAdd, QStringLiteral("Строчку С&верху"),
                      QStringLiteral("Добавление строки к верхней границе поля кроссворда"));
    mmAddSD = AddItem(mmAdd, QStringLiteral("Строчку С&низу"),
                      QStringLiteral("Добавление строки к нижней границе поля кроссворда"));
    mmDelete = AddMenu(mmGrid, QStringLiteral("&Удалить"),
                       QStringLiteral("Удаление строк, столбцов по границам поля кроссворда"));
    mmDelSL = AddItem(mmDelete, QStringLiteral("Столбец С&лева"),
                      QStringLiteral("Удалить столбец с левой границы поля кроссворда"));
    mmDelSR = AddItem(mmDelete, QStringLiteral("Столбец С&права"),
                      QStringLiteral("Удалить столбец с правой границы поля кроссворда"));
    mmDelSU = AddItem(mmDelete, QStringLiteral("Строчку С&верху"),
                      QStringLiteral("Удалить строчку с верхней границы поля кроссворда"));
    mmDelSD = AddItem(mmDelete, QStringLiteral("Строчку С&низу"),
                      QStringLiteral("Удалить строчку с нижней границы поля кроссворда"));
    mmAddRow = AddItem(mmGrid, QStringLiteral("Добавить Ст&року"), QStringLiteral("Вставить строку над текущей ячейкой"));
    mmAddCol = AddItem(mmGrid, QStringLiteral("Добавить Ст&олбец"),
                       QStringLiteral("Вставить столбец слева от текущей ячейки"));
    N6 = mmGrid->addSeparator();
    mmDelRow = AddItem(mmGrid, QStringLiteral("Удалить Строку"), QStringLiteral("Удалить строку текущей ячейки"));
    mmDelCol = AddItem(mmGrid, QStringLiteral("Удалить Столбец"), QStringLiteral("Удалить столбец текущей ячейки"));
    N7 = mmGrid->addSeparator();
    mmMoveAll = AddMenu(mmGrid, QStringLiteral("&Переместить Всё"), QStringLiteral("Сдвинуть весь кроссворд на одну клетку"));
    mmMoveUp = AddItem(mmMoveAll, QStringLiteral("Вверх"), QStringLiteral("Сдвинуть весь кроссворд на клетку вверх"));
    mmMoveDown = AddItem(mmMoveAll, QStringLiteral("Вниз"), QStringLiteral("Сдвинуть весь кроссворд на клетку вниз"));
    mmMoveLeft = AddItem(mmMoveAll, QStringLiteral("Влево"), QStringLiteral("Сдвинуть весь кроссворд на клетку влево"));
    mmMoveRight = AddItem(mmMoveAll, QStringLiteral("Вправо"), QStringLiteral("Сдвинуть весь кроссворд на клетку вправо"));

    CreatePuzzleMenus();

    mmHelp = AddMainMenu(bar, QStringLiteral("П&омощь"), QStringLiteral("Помощь"));
    mmOpenWWW = AddItem(mmHelp, QStringLiteral("Домашняя Страница"), QStringLiteral("Открыть домашнюю страницу"));
    mmSendMail = AddItem(mmHelp, QStringLiteral("Письмо автору"), QString());
    mmAbout = AddItem(mmHelp, QStringLiteral("&О программе"), QStringLiteral("О программе"),
                      QKeySequence(Qt::SHIFT | Qt::Key_F1));
    mmHelpTopics = AddHidden(mmHelp, QStringLiteral("&Помощь"), QKeySequence(Qt::Key_F1));

    connect(mmNew, &QAction::triggered, this, &TfmMain::mmNewClick);
    connect(mmOpen, &QAction::triggered, this, &TfmMain::mmOpenClick);
    connect(mmSave, &QAction::triggered, this, &TfmMain::mmSaveClick);
    connect(mmSaveAs, &QAction::triggered, this, &TfmMain::mmSaveAsClick);
    connect(mmExit, &QAction::triggered, this, &TfmMain::mmExitClick);
    connect(mmUndo, &QAction::triggered, this, &TfmMain::mmUndoClick);
    connect(mmRedo, &QAction::triggered, this, &TfmMain::mmRedoClick);
    connect(mmCut, &QAction::triggered, this, &TfmMain::mmCutClick);
    connect(mmCopy, &QAction::triggered, this, &TfmMain::mmCopyClick);
    connect(mmPaste, &QAction::triggered, this, &TfmMain::mmPasteClick);
    connect(mmDrawMode, &QAction::triggered, this, &TfmMain::mmDrawModeClick);
    connect(mmSymmetry, &QAction::triggered, this, &TfmMain::mmSymmetryClick);
    connect(mmAddRow, &QAction::triggered, this, &TfmMain::mmAddRowClick);
    connect(mmAddCol, &QAction::triggered, this, &TfmMain::mmAddColClick);
    connect(mmDelRow, &QAction::triggered, this, &TfmMain::mmDelRowClick);
    connect(mmDelCol, &QAction::triggered, this, &TfmMain::mmDelColClick);
    connect(mmMoveUp, &QAction::triggered, this, &TfmMain::mmMoveUpClick);
    connect(mmMoveDown, &QAction::triggered, this, &TfmMain::mmMoveDownClick);
    connect(mmMoveLeft, &QAction::triggered, this, &TfmMain::mmMoveLeftClick);
    connect(mmMoveRight, &QAction::triggered, this, &TfmMain::mmMoveRightClick);
    connect(mmDel, &QAction::triggered, this, &TfmMain::mmDelClick);
    connect(mmDelText, &QAction::triggered, this, &TfmMain::mmDelTextClick);
    connect(mmSelectAll, &QAction::triggered, this, &TfmMain::mmSelectAllClick);
    connect(mmToolBar, &QAction::triggered, this, &TfmMain::mmToolBarClick);
    connect(mmStatusBar, &QAction::triggered, this, &TfmMain::mmStatusBarClick);
    connect(mmFind, &QAction::triggered, this, &TfmMain::mmFindClick);
    connect(mmFont, &QAction::triggered, this, &TfmMain::mmFontClick);
    connect(mmChangeDic, &QAction::triggered, this, &TfmMain::mmChangeDicClick);
    connect(mmOpenDicFolder, &QAction::triggered, this, &TfmMain::mmOpenDicFolderClick);
    connect(mmAddSL, &QAction::triggered, this, &TfmMain::mmAddSLClick);
    connect(mmAddSR, &QAction::triggered, this, &TfmMain::mmAddSRClick);
    connect(mmAddSU, &QAction::triggered, this, &TfmMain::mmAddSUClick);
    connect(mmAddSD, &QAction::triggered, this, &TfmMain::mmAddSDClick);
    connect(mmDelSL, &QAction::triggered, this, &TfmMain::mmDelSLClick);
    connect(mmDelSR, &QAction::triggered, this, &TfmMain::mmDelSRClick);
    connect(mmDelSU, &QAction::triggered, this, &TfmMain::mmDelSUClick);
    connect(mmDelSD, &QAction::triggered, this, &TfmMain::mmDelSDClick);
    connect(mmOpenWWW, &QAction::triggered, this, &TfmMain::mmOpenWWWClick);
    connect(mmSendMail, &QAction::triggered, this, &TfmMain::mmSendMailClick);
    connect(mmAbout, &QAction::triggered, this, &TfmMain::mmAboutClick);
    ConnectSearchOptionsHelp();
}

void TfmMain::CreatePopupMenus() {
    PopupMenu1 = new QMenu(this);
    iiFind = PopupMenu1->addAction(QStringLiteral("&Подобрать Слово"));
    PopupMenu1->setDefaultAction(iiFind);
    iiAdd = PopupMenu1->addMenu(QStringLiteral("&Добавить"));
    iiAddSL = iiAdd->addAction(QStringLiteral("Столбец слева"));
    iiAddSR = iiAdd->addAction(QStringLiteral("Столбец справа"));
    iiAdd->addSeparator();
    iiAddSU = iiAdd->addAction(QStringLiteral("Строчку сверху"));
    iiAddSD = iiAdd->addAction(QStringLiteral("Строчку снизу"));
    iiDel = PopupMenu1->addMenu(QStringLiteral("&Удалить"));
    iiDelSL = iiDel->addAction(QStringLiteral("Столбец слева"));
    iiDelSR = iiDel->addAction(QStringLiteral("Столбец справа"));
    iiDel->addSeparator();
    iiDelSU = iiDel->addAction(QStringLiteral("Строчку сверху"));
    iiDelSD = iiDel->addAction(QStringLiteral("Строчку снизу"));
    SG->SetPopupMenu(PopupMenu1);

    // The grid's context menu runs the edge commands its captions name.
    connect(iiFind, &QAction::triggered, this, &TfmMain::mmFindClick);
    connect(iiAddSL, &QAction::triggered, this, &TfmMain::mmAddSLClick);
    connect(iiAddSR, &QAction::triggered, this, &TfmMain::mmAddSRClick);
    connect(iiAddSU, &QAction::triggered, this, &TfmMain::mmAddSUClick);
    connect(iiAddSD, &QAction::triggered, this, &TfmMain::mmAddSDClick);
    connect(iiDelSL, &QAction::triggered, this, &TfmMain::mmDelSLClick);
    connect(iiDelSR, &QAction::triggered, this, &TfmMain::mmDelSRClick);
    connect(iiDelSU, &QAction::triggered, this, &TfmMain::mmDelSUClick);
    connect(iiDelSD, &QAction::triggered, this, &TfmMain::mmDelSDClick);

    PopupMenu2 = new QMenu(this);
    iiToolBar = PopupMenu2->addAction(QStringLiteral("Спрятать"));
    iiToolBar->setStatusTip(QStringLiteral("Спрятать"));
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
    SG->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { SGKeyDown(key, shift); };
    SG->OnKeyPress = [this](char& key) { SGKeyPress(key); };
    SG->OnMouseMove = [this](const QPoint& pos) { SGMouseMove(pos); };
    SG->OnDblClick = [this] { mmFindClick(); };
    StatusBar->OnMouseMove = [this](int x) { StatusBarMouseMove(x); };
}

void TfmMain::FormCreate(const QStringList& args) {
    {
        TIniFile settings(SettingsFile);
        SG->CanvasFont().setFamily(settings.ReadString(FontSection, NameKey, DefaultTypeface));
        SG->SetCanvasFontColor(settings.ReadInteger(FontSection, ColorKey, 0));
        // An unwritable settings file must not stop the start; the defaults stay in use.
        settings.WriteString(FontSection, NameKey, SG->CanvasFont().family());
        settings.WriteInteger(FontSection, ColorKey, SG->CanvasFontColor());
    }

    ReadDrawAids();
    ReadRecentFiles();
    BuildDictionaryMenu();
    ExtendLinkHints();
    // Through fmMain: the handler outlives any one window object.
    SetApplicationHintHandler([](const QString& hint) {
        if (fmMain)
            fmMain->DisplayHint(hint);
    });

    bool loaded = false;
    if (!args.isEmpty()) {
        // A file opened from the command line or the file manager is saved in place, as one
        // opened with Open: Save writes it back instead of asking for a name.
        loaded = LoadCrossword(args.first());
        if (loaded)
            RememberRecentFile(args.first());
    }
    if (!loaded) {
        // Without a crossword from the command line (or when it could not be read) the
        // window starts with the block grid of a fresh start, under the name it was given.
        FitGridToClient();
        NewCrossword(StartCols, StartRows, args.isEmpty() ? kUntitledCrosswordName : LocalPath(args.first()));
        FormResize();
    }
    FitGridToClient();
    SetCaptionFromFileName();
    BuildToolBar();
    document_.SetListener(this);
    SG->CellsChanged();
    ShowModified();
    UpdateHistoryItems();
}

void TfmMain::NewCrossword(int cols, int rows, const std::string& fileName) {
    TGridCells cells(1, 1);
    MakeBlockGrid(cells, cols, rows);
    document_.New(std::move(cells), fileName);
}

QString TfmMain::FileName() const { return FromLocalPath(document_.FileName()); }

void TfmMain::CrosswordChanged(const TCrosswordChange& change) {
    if (change.Size)
        FormResize();
    if (change.Cells)
        SG->CellsChanged();
    if (change.State) {
        ShowModified();
        SetCaptionFromFileName();
    }
    UpdateHistoryItems();
}

void TfmMain::ShowModified() { StatusBar->SetPanelText(1, document_.IsModified() ? ModifiedMark : QString()); }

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
    const int frameWidth = outer.width() - width();
    const int frameHeight = outer.height() - height();
    const int screenHeight = screen() ? screen()->geometry().height() : outer.height();
    const TWindowBox fitted = FitWindowLimits({outer.top(), outer.width(), outer.height()}, screenHeight);
    if (fitted.width != outer.width() || fitted.height != outer.height())
        resize(fitted.width - frameWidth, fitted.height - frameHeight);

    FitGridToClient();
    const int side = CellSide(SG->width(), SG->height(), SG->ColCount(), SG->RowCount());
    SG->SetDefaultColWidth(side);
    SG->SetDefaultRowHeight(side);
    SetFontCellHeight(SG->CanvasFont(), LetterHeight(side));
    SG->Repaint();
}

bool TfmMain::FormCloseQuery() { return AskToSaveChanges(); }

void TfmMain::mmExitClick() { close(); }

void TfmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TfmMain::closeEvent(QCloseEvent* e) {
    if (FormCloseQuery()) {
        // Clues the author wrote while another program held the library go in now.
        FinishSessionClueLibrary();
        e->accept();
    } else {
        e->ignore();
    }
}

void TfmMain::SGKeyDown(int& key, Qt::KeyboardModifiers shift) {
    NoteTypingKey(key);
    TKeyDownOutcome outcome;
    {
        TCrosswordEdit edit(document_);
        outcome = GridKeyDown(edit.Cells(), key, ArrowsDraw(shift), toDraw, Symmetric());
    }
    if (outcome.closeWindow)
        close();
    if (outcome.findWord)
        mmFindClick();
}

void TfmMain::SGKeyPress(char& key) {
    bool written = false;
    {
        TCrosswordEdit edit(document_);
        written = GridKeyPress(edit.Cells(), key, TypedKeyMapping(), Symmetric());
    }
    if (written)
        AdvanceAfterLetter();
}

void TfmMain::SGMouseMove(const QPoint& pos) {
    int col = -1;
    int row = -1;
    SG->MouseToCell(pos, col, row);
    StatusBar->SetPanelText(0, ToQt(CellPositionText(col, row, SG->Selection())));
}

void TfmMain::mmFindClick() {
    // Without a current cell there is no slot to ask about, and nothing changes.
    const int col = SG->Col();
    const int row = SG->Row();
    if (!document_.Cells().Contains(col, row))
        return;
    const TWordChoice choice = GetMeWord(document_.Cells(), col, row);
    TCrosswordEdit edit(document_);
    switch (choice.Kind) {
    case TWordChoice::TKind::Nothing:
        return;
    case TWordChoice::TKind::ClearBlock:
        edit.Cells().SetCell(col, row, EmptyCell);
        return;
    case TWordChoice::TKind::WriteSlot:
        WriteSlot(edit.Cells(), choice.Slot, choice.Word);
        if (!choice.Definition.empty())
            edit.SetClue(choice.Slot.Col, choice.Slot.Row, choice.Slot.Direction, Cp1251ToUtf8(choice.Definition));
        return;
    }
}

void TfmMain::mmFontClick() {
    if (FontDialog->Execute())
        FontDialogApply();
}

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
