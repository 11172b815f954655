/*
 * Builds one group of rows per clue of the cell and shows under each field how its text would
 * print. The fields, offers and fit labels sit in parallel vectors indexed like entries_. Every
 * change of a field's text, typed or clicked from the offers, reaches ShowFit by the field's
 * change signal, which measures the clue again through ClueFitLine. The caller collects the result
 * with Texts; entries_ keeps the texts the window was opened with.
 */
#include "editor/uClueCell.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "printing/ClueTextMeasure.h"
#include "puzzle/ScanwordClueFit.h"

namespace {

constexpr double kPrintedCellMm = 10;
// An inch is 25.4 mm and 72 points, so a point is about 0.353 mm and 6 pt type is about 2.1 mm
// high in the 10 mm cell.
constexpr double kMmPerPoint = 25.4 / 72;
constexpr int kFieldWidth = 320;
constexpr int kOffersHeight = 96;  // five offers at a time

}  // namespace

// A text of spaces alone counts as not written and is not measured. The size is printed to three
// significant digits, so 5.5 stays 5.5 and 6 has no decimals.
QString ClueFitLine(const QString& text, std::size_t index, std::size_t count) {
    if (text.trimmed().isEmpty())
        return QStringLiteral("Определение не написано.");
    const TQtClueMeasure measure(kMmPerPoint);
    const TFittedClue fitted = FitClueInCell(text.toStdString(), kPrintedCellMm, index, count, measure);
    if (!fitted.Fits)
        return QStringLiteral("Не помещается в клетку 10 мм даже кеглем %1 пт.").arg(fitted.Points, 0, 'g', 3);
    return QStringLiteral("В клетке 10 мм: кегль %1 пт, строк: %2.").arg(fitted.Points, 0, 'g', 3).arg(fitted.Lines.size());
}

TfmClueCell::TfmClueCell(std::vector<TClueCellEntry> entries, bool typedStart, QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)), typedStart_(typedStart) {
    setWindowTitle(QStringLiteral("Определение"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const TClueCellEntry& entry = entries_[i];
        form->addRow(entry.Caption + QStringLiteral(":"), new QLabel(entry.Answer, this));
        auto* field = new QLineEdit(entry.Text, this);
        field->setMinimumWidth(kFieldWidth);
        form->addRow(QStringLiteral("Текст:"), field);
        auto* fit = new QLabel(this);
        form->addRow(QString(), fit);
        auto* offers = new QListWidget(this);
        for (const std::string& offer : entry.Offers)
            offers->addItem(QString::fromStdString(offer));
        offers->setMaximumHeight(kOffersHeight);
        offers->setVisible(!entry.Offers.empty());
        form->addRow(entry.Offers.empty() ? QString() : QStringLiteral("Выбрать:"), offers);
        fields_.push_back(field);
        offers_.push_back(offers);
        fits_.push_back(fit);
        // The index is captured by value: the loop variable is gone when the signal comes.
        connect(field, &QLineEdit::textChanged, this, [this, i] { ShowFit(i); });
        // Setting the text raises textChanged, so the fit line follows a clicked offer without a
        // call here.
        connect(offers, &QListWidget::itemClicked, field, [field](QListWidgetItem* item) { field->setText(item->text()); });
        // Needs the field and the label already in their vectors, hence after the pushes; the
        // signal does not fire for the text the field was created with.
        ShowFit(i);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool TfmClueCell::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // After the window's activation, which gives the first field its focus and selects its text.
    if (event->type() == QEvent::WindowActivate && !fields_.empty()) {
        fields_.front()->setFocus();
        // After a key typed in the grid the cursor goes behind that letter with nothing selected;
        // with the text selected, the next key would replace the letter.
        if (typedStart_) {
            fields_.front()->deselect();
            fields_.front()->end(false);
        } else {
            fields_.front()->selectAll();
        }
    }
    return handled;
}

std::vector<QString> TfmClueCell::Texts() const {
    std::vector<QString> texts;
    // Runs of spaces inside the text shrink to one and those at the ends go: "  big   river "
    // comes back as "big river".
    for (const QLineEdit* field : fields_)
        texts.push_back(field->text().simplified());
    return texts;
}

// The count is taken from entries_, which is complete from the start. While the constructor adds
// the first of two clues, fields_ holds just one, and the fit would be worked out for an undivided
// cell.
void TfmClueCell::ShowFit(std::size_t index) {
    fits_[index]->setText(ClueFitLine(fields_[index]->text(), index, entries_.size()));
}
