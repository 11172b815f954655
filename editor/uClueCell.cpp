#include "editor/uClueCell.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "printing/ClueTextMeasure.h"
#include "puzzle/ScanwordClueFit.h"

namespace {

constexpr double kPrintedCellMm = 10;
constexpr double kMmPerPoint = 25.4 / 72;
constexpr int kFieldWidth = 320;

}  // namespace

QString ClueFitLine(const QString& text, std::size_t index, std::size_t count) {
    if (text.trimmed().isEmpty())
        return QStringLiteral("Определение не написано.");
    const TQtClueMeasure measure(kMmPerPoint);
    const TFittedClue fitted = FitClueInCell(text.toStdString(), kPrintedCellMm, index, count, measure);
    if (!fitted.Fits)
        return QStringLiteral("Не помещается в клетку 10 мм даже кеглем %1 пт.").arg(fitted.Points, 0, 'g', 3);
    return QStringLiteral("В клетке 10 мм: кегль %1 пт, строк: %2.").arg(fitted.Points, 0, 'g', 3).arg(fitted.Lines.size());
}

TfmClueCell::TfmClueCell(std::vector<TClueCellEntry> entries, QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)) {
    setWindowTitle(QStringLiteral("Определение"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const TClueCellEntry& entry = entries_[i];
        form->addRow(entry.Caption + QStringLiteral(":"), new QLabel(entry.Answer, this));
        auto* field = new QComboBox(this);
        field->setEditable(true);
        field->setInsertPolicy(QComboBox::NoInsert);
        field->setMinimumWidth(kFieldWidth);
        for (const std::string& offer : entry.Offers)
            field->addItem(QString::fromStdString(offer));
        field->setEditText(entry.Text);
        form->addRow(QStringLiteral("Текст:"), field);
        auto* fit = new QLabel(this);
        form->addRow(QString(), fit);
        fields_.push_back(field);
        fits_.push_back(fit);
        connect(field, &QComboBox::editTextChanged, this, [this, i] { ShowFit(i); });
        ShowFit(i);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (!fields_.empty()) {
        fields_.front()->setFocus();
        fields_.front()->lineEdit()->end(false);
    }
}

std::vector<QString> TfmClueCell::Texts() const {
    std::vector<QString> texts;
    for (const QComboBox* field : fields_)
        texts.push_back(field->currentText().simplified());
    return texts;
}

void TfmClueCell::ShowFit(std::size_t index) {
    fits_[index]->setText(ClueFitLine(fields_[index]->currentText(), index, entries_.size()));
}
