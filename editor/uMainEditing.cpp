// Editing commands of the main window. The selected cells go to the system clipboard twice:
// as plain text other programs can take, and as the exact cell bytes under a type of our own,
// which Paste prefers and checks cell by cell. Plain text from another program pastes when it
// holds only Cyrillic letters, "#" and spaces. "Режим Рисования" lets the plain arrow keys draw
// as the Ctrl-arrows do, "Симметрия" makes Space, Insert and strokes change the centrally
// symmetric cell too; both are remembered in the settings file, section "options".
#include "editor/uMainEditing.h"

#include <QAction>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include "basics/CellKinds.h"
#include "editor/MenuItems.h"
#include "editor/core/CellClipboard.h"
#include "editor/core/GridEditing.h"
#include "editor/core/GridShape.h"
#include "editor/uMain.h"
#include "platform/IniFile.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"
#include "services/LetterSwitch.h"
#include "services/Options.h"
#include "services/uMessage.h"

namespace {

const QString CellsMimeType = QStringLiteral("application/x-lexigrid-cells");

// The block on the clipboard: our own bytes when they are whole, else its plain text. False
// when there is nothing to paste; a text that is no crossword is reported.
bool ClipboardBlock(TCellBlock& block) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return false;
    if (data->hasFormat(CellsMimeType)) {
        // Cells of our own type that do not read are forged or damaged: said, never pasted.
        switch (ParseBlockBytes(data->data(CellsMimeType).toStdString(), block)) {
        case TBlockParse::Parsed:
            return true;
        case TBlockParse::NotBlock:
        case TBlockParse::BadCounts:
            ShowMessage(QStringLiteral("Клетки в буфере обмена испорчены: их число не сходится с размером. "
                                       "Ничего не вставлено."));
            return false;
        case TBlockParse::BadCell:
            ShowMessage(QStringLiteral("В клетках из буфера обмена есть знаки, которых не бывает в кроссворде "
                                       "(годятся заглавные русские буквы, блок и пустая клетка). Ничего не вставлено."));
            return false;
        }
    }
    if (!data->hasText())
        return false;
    switch (ParseBlockText(FromQt(data->text()), block)) {
    case TTextParse::Parsed:
        return true;
    case TTextParse::Empty:
        return false;
    case TTextParse::BadCharacter:
        ShowMessage(QStringLiteral("Этот текст нельзя вставить в кроссворд: годятся только русские буквы, "
                                   "«#» (блок) и пробел (пустая клетка)."));
        return false;
    case TTextParse::TooLarge:
        ShowMessage(QStringLiteral("Текст в буфере обмена слишком велик для кроссворда."));
        return false;
    }
    return false;
}

// Puts the selected cells on the clipboard in both forms; false when no cell is selected.
bool CopyToClipboard(const TGridCells& cells) {
    TCellBlock block;
    if (!CopySelection(cells, block))
        return false;
    auto* data = new QMimeData;
    data->setText(ToQt(BlockText(block)));
    const std::string bytes = BlockBytes(block);
    data->setData(CellsMimeType, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

}  // namespace

TEditCommands::TEditCommands(TfmMain& main) : TMainFeature(main) {
    QMenu* menu = main.mmEdit;
    mmCut = AddItem(menu, QStringLiteral("&Вырезать"),
                    QStringLiteral("Скопировать выделенный фрагмент в буфер обмена и удалить"));
    mmCopy = AddItem(menu, QStringLiteral("&Копировать"), QStringLiteral("Скопировать выделенный фрагмент в буфер обмена"));
    mmPaste = AddItem(menu, QStringLiteral("Вст&авить"), QStringLiteral("Вставить фрагмент из буфер обмена"));
    // The classic keys first (the menu shows them), then the ones every desktop knows.
    mmCut->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_X)});
    mmCopy->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_C)});
    mmPaste->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_V)});
    mmDel = AddItem(menu, QStringLiteral("&Удалить"), QStringLiteral("Удалить выделенный фрагмент"),
                    QKeySequence(Qt::Key_Delete));
    mmDelText = AddItem(menu, QStringLiteral("Удалить &Текст"), QStringLiteral("Удалить текст из выделенного фрагмента"),
                        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mmSelectAll = AddItem(menu, QStringLiteral("Выделить В&сё"), QStringLiteral("Выделить весь кроссворд"),
                          QKeySequence(Qt::CTRL | Qt::Key_A));
    mmDrawMode = AddItem(main.mmView, QStringLiteral("Режим Рисования"), QStringLiteral("Стрелки рисуют, как с Ctrl"));
    mmSymmetry = AddItem(main.mmView, QStringLiteral("Симметрия"),
                         QStringLiteral("Пробел, Insert и рисование меняют и симметричную клетку"));
    mmDrawMode->setCheckable(true);
    mmSymmetry->setCheckable(true);
    main.PlaceOnToolBar(4, mmDel);
    main.PlaceOnToolBar(5, mmCut);
    main.PlaceOnToolBar(6, mmCopy);
    main.PlaceOnToolBar(7, mmPaste);

    connect(mmCut, &QAction::triggered, this, &TEditCommands::mmCutClick);
    connect(mmCopy, &QAction::triggered, this, &TEditCommands::mmCopyClick);
    connect(mmPaste, &QAction::triggered, this, &TEditCommands::mmPasteClick);
    connect(mmDel, &QAction::triggered, this, &TEditCommands::mmDelClick);
    connect(mmDelText, &QAction::triggered, this, &TEditCommands::mmDelTextClick);
    connect(mmSelectAll, &QAction::triggered, this, &TEditCommands::mmSelectAllClick);
    connect(mmDrawMode, &QAction::triggered, this, &TEditCommands::mmDrawModeClick);
    connect(mmSymmetry, &QAction::triggered, this, &TEditCommands::mmSymmetryClick);
    AdvanceTyping = ReadOptions().Advance;
}

void TEditCommands::Start() {
    const TIniFile settings(SettingsFile);
    mmDrawMode->setChecked(settings.ReadInteger(OptionsSection, DrawModeKey, 0) == 1);
    mmSymmetry->setChecked(settings.ReadInteger(OptionsSection, SymmetryKey, 0) == 1);
}

void TEditCommands::mmCopyClick() { CopyToClipboard(Grid().Cells()); }

void TEditCommands::mmCutClick() {
    if (!CopyToClipboard(Grid().Cells()))
        return;
    TCrosswordEdit edit(Document());
    ClearSelection(edit.Cells());
}

void TEditCommands::mmPasteClick() {
    if (!Grid().Cells().Contains(Grid().Col(), Grid().Row()))
        return;
    TCellBlock block;
    if (!ClipboardBlock(block))
        return;
    TCrosswordEdit edit(Document());
    PasteBlock(edit.Cells(), block);
}

void TEditCommands::mmDelClick() {
    TCrosswordEdit edit(Document());
    DeleteSelection(edit.Cells());
}

void TEditCommands::mmDelTextClick() {
    TCrosswordEdit edit(Document());
    DeleteSelectionText(edit.Cells());
}

void TEditCommands::mmSelectAllClick() {
    TCrosswordEdit edit(Document());
    SelectAll(edit.Cells());
}

void TEditCommands::mmDrawModeClick() {
    TIniFile settings(SettingsFile);
    settings.WriteInteger(OptionsSection, DrawModeKey, mmDrawMode->isChecked() ? 1 : 0);
}

void TEditCommands::mmSymmetryClick() {
    TIniFile settings(SettingsFile);
    settings.WriteInteger(OptionsSection, SymmetryKey, mmSymmetry->isChecked() ? 1 : 0);
}

bool TEditCommands::ArrowsDraw(Qt::KeyboardModifiers shift) const {
    const Qt::KeyboardModifiers held = shift & ~Qt::KeypadModifier;
    return held.testFlag(Qt::ControlModifier) || (mmDrawMode->isChecked() && held == Qt::NoModifier);
}

bool TEditCommands::Symmetric() const { return mmSymmetry->isChecked(); }

void TEditCommands::SGKeyDown(int& key, Qt::KeyboardModifiers shift) {
    typingDirection_ = DirectionAfterKey(key, typingDirection_);
    TKeyDownOutcome outcome;
    {
        TCrosswordEdit edit(Document());
        outcome = GridKeyDown(edit.Cells(), key, ArrowsDraw(shift), toDraw, Symmetric());
    }
    if (outcome.closeWindow)
        Main().close();
    if (outcome.findWord)
        Main().mmFindClick();
}

void TEditCommands::SGKeyPress(char& key) {
    bool written = false;
    {
        TCrosswordEdit edit(Document());
        written = GridKeyPress(edit.Cells(), key, TypedKeyMapping(), Symmetric());
    }
    if (written)
        AdvanceAfterLetter();
}

void TEditCommands::AdvanceAfterLetter() {
    const std::string& typed = Grid().Cell(Grid().Col(), Grid().Row());
    if (!AdvanceTyping || IsBlockCell(typed) || IsEmptyCell(typed))
        return;
    TCrosswordEdit edit(Document());
    AdvanceAlongSlot(edit.Cells(), typingDirection_);
}
