// Cut, Copy and Paste of the main window. The selected cells go to the system clipboard
// twice: as plain text other programs can take, and as the exact cell bytes under a type of
// our own, which Paste prefers and checks cell by cell. Plain text from another program pastes
// when it holds only Cyrillic letters, "#" and spaces.
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "services/uMessage.h"
#include "editor/core/CellClipboard.h"
#include "editor/uMain.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"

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

void TfmMain::mmCopyClick() { CopyToClipboard(SG->Cells()); }

void TfmMain::mmCutClick() {
    if (!CopyToClipboard(SG->Cells()))
        return;
    TCrosswordEdit edit(document_);
    ClearSelection(edit.Cells());
}

void TfmMain::mmPasteClick() {
    if (!SG->Cells().Contains(SG->Col(), SG->Row()))
        return;
    TCellBlock block;
    if (!ClipboardBlock(block))
        return;
    TCrosswordEdit edit(document_);
    PasteBlock(edit.Cells(), block);
}
