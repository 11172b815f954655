/*
 * Shows the page settings as fields and turns the fields back into a TPageSettings.
 * EditPageOptions reads the stored settings, runs the window and writes back what Settings returns
 * if the user accepted. The settings are bounded on the way in and again on the way out.
 * PaperChanged ties the two size fields to the paper list, and a cell size of 0, meaning
 * automatic, travels through its spin box as a value below the least cell.
 */
#include "editor/uPageOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "services/PageOptions.h"
#include "services/uMessage.h"

namespace {

// The range has to be set before the value: a new QDoubleSpinBox ends at 99.99, so a width of 210
// set first would be cut to that. Values are rounded to one decimal.
QDoubleSpinBox* Millimetres(double low, double high, double value, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(low, high);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" мм"));
    box->setValue(value);
    return box;
}

}  // namespace

TfmPageOptions::TfmPageOptions(const TPageSettings& given, QWidget* parent) : QDialog(parent) {
    const TPageSettings settings = BoundedSettings(given);
    setWindowTitle(QStringLiteral("Параметры страниц"));
    cbPaper = new QComboBox(this);
    cbPaper->addItems({QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("Другой")});
    // The list index is the TPaper value itself, here, in PaperChanged and in Settings, so the
    // items must stay in the order of the enum.
    cbPaper->setCurrentIndex(static_cast<int>(settings.Paper));
    edWidth = Millimetres(kMinPaperMm, kMaxPaperMm, PaperWidthMm(settings), this);
    edHeight = Millimetres(kMinPaperMm, kMaxPaperMm, PaperHeightMm(settings), this);
    // 0 is below the least cell: it stands for a cell as large as the page allows.
    edCell = Millimetres(kMinCellMm - 0.5, kMaxCellMm, settings.CellMm == 0 ? kMinCellMm - 0.5 : settings.CellMm, this);
    // Qt shows this text only while the box is at its minimum, which is why the range starts half
    // a millimetre below the least real cell: one step down from that cell reaches it.
    edCell->setSpecialValueText(QStringLiteral("авто"));
    cbFont = new QFontComboBox(this);
    cbFont->setCurrentFont(QFont(QString::fromStdString(settings.Font)));
    edPoints = new QDoubleSpinBox(this);
    edPoints->setRange(kMinFontPoints, kMaxFontPoints);
    edPoints->setDecimals(1);
    edPoints->setSingleStep(0.5);
    edPoints->setSuffix(QStringLiteral(" пт"));
    edPoints->setValue(settings.FontPoints);
    edColumns = new QSpinBox(this);
    edColumns->setRange(1, 2);
    edColumns->setValue(settings.Columns);
    chRunOn = new QCheckBox(QStringLiteral("Определения сплошным абзацем («По горизонтали: 1. … 5. …»)"), this);
    chRunOn->setChecked(settings.Clues == TClueSetting::RunOn);

    auto* size = new QHBoxLayout;
    size->addWidget(edWidth);
    size->addWidget(edHeight);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Бумага:"), cbPaper);
    form->addRow(QStringLiteral("Ширина и высота:"), size);
    form->addRow(QStringLiteral("Клетка:"), edCell);
    form->addRow(QStringLiteral("Шрифт:"), cbFont);
    form->addRow(QStringLiteral("Кегль определений:"), edPoints);
    form->addRow(QStringLiteral("Колонок:"), edColumns);
    form->addRow(chRunOn);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the list got its index, so filling the list does not call PaperChanged; the
    // call at the end of the constructor sets the first state, once the size fields exist.
    connect(cbPaper, &QComboBox::currentIndexChanged, this, &TfmPageOptions::PaperChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    PaperChanged();
}

// A named paper puts its own measures into the locked fields. Custom only unlocks them, so a size
// of one's own starts from the paper chosen before.
void TfmPageOptions::PaperChanged() {
    const auto paper = static_cast<TPaper>(cbPaper->currentIndex());
    const bool own = paper == TPaper::Custom;
    edWidth->setEnabled(own);
    edHeight->setEnabled(own);
    if (!own) {
        TPageSettings named;
        named.Paper = paper;
        edWidth->setValue(PaperWidthMm(named));
        edHeight->setValue(PaperHeightMm(named));
    }
}

TPageSettings TfmPageOptions::Settings() const {
    // Starts from defaults, not from the settings the window was given: a field added to
    // TPageSettings must be read here too, or accepting the window resets it.
    TPageSettings settings;
    settings.Paper = static_cast<TPaper>(cbPaper->currentIndex());
    settings.WidthMm = edWidth->value();
    settings.HeightMm = edHeight->value();
    // Anything under the least cell becomes 0, including a value typed between the automatic mark
    // and the least cell.
    settings.CellMm = edCell->value() < kMinCellMm ? 0 : edCell->value();
    settings.Font = cbFont->currentFont().family().toStdString();
    settings.FontPoints = edPoints->value();
    settings.Columns = edColumns->value();
    settings.Clues = chRunOn->isChecked() ? TClueSetting::RunOn : TClueSetting::OnePerLine;
    return BoundedSettings(settings);
}

void EditPageOptions(QWidget* parent) {
    TfmPageOptions window(ReadPageSettings(), parent);
    // Cancel stops at the first test, so nothing is written. The window has closed before the
    // message shows, and after a failed write its changes are gone.
    if (window.exec() == QDialog::Accepted && !WritePageSettings(window.Settings()))
        ShowMessage(QStringLiteral("Ошибка записи"));
}
