/*
 * Fills two lists, the check's findings and the weakest answers, and keeps beside each a vector of
 * slots numbered like its lines. ShowFindings and ShowWeakest rebuild a list and its vector
 * together. A double click turns the clicked item into a row, the row into a slot, and hands that
 * slot to the callback given to the constructor.
 */
#include "editor/uCheck.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <utility>

#include "fill/FillJob.h"
#include "platform/Text.h"

namespace {

const QColor BelowMinimumRed(170, 0, 0);

bool SlotAt(const std::vector<TSlot>& lineSlots, int line, TSlot& slot) {
    if (line < 0 || static_cast<std::size_t>(line) >= lineSlots.size())
        return false;
    slot = lineSlots[static_cast<std::size_t>(line)];
    return true;
}

}  // namespace

TfmCheck::TfmCheck(TShowSlot showSlot, QWidget* parent) : QDialog(parent), showSlot_(std::move(showSlot)) {
    setWindowTitle(QStringLiteral("Проверка"));
    auto* layout = new QVBoxLayout(this);
    lbFindings = new QListWidget(this);
    lbWeakHeading = new QLabel(this);
    lbWeakest = new QListWidget(this);
    lbWeakest->setToolTip(QStringLiteral("Двойной щелчок — выделить слово в сетке"));
    layout->addWidget(lbFindings, 1);
    layout->addWidget(lbWeakHeading);
    layout->addWidget(lbWeakest, 1);
    resize(420, 380);
    connect(lbFindings, &QListWidget::itemDoubleClicked, this, &TfmCheck::lbFindingsDblClick);
    connect(lbWeakest, &QListWidget::itemDoubleClicked, this, &TfmCheck::lbWeakestDblClick);
}

void TfmCheck::ShowFindings(const TGridCells& grid, const std::vector<TCheckFinding>& findings) {
    lbFindings->clear();
    slots_.clear();
    for (const TCheckFinding& finding : findings) {
        // The last branch takes whatever kind is not named above it, so a new TCheckKind would be
        // listed as a repeat until it gets a branch of its own.
        const QString kind = finding.Kind == TCheckKind::NoWordFits    ? QStringLiteral("Нет слов")
                             : finding.Kind == TCheckKind::UnknownWord ? QStringLiteral("Нет в словарях")
                             : finding.Kind == TCheckKind::NoClue      ? QStringLiteral("Нет определения")
                                                                        : QStringLiteral("Повтор");
        lbFindings->addItem(kind + QStringLiteral(": ") + ToQt(SlotDescription(grid, finding.Slot, true)));
        // Pushed in the same pass as its line, so row n of the list and slots_[n] are one finding;
        // a line added without a slot would shift the clicks after it.
        slots_.push_back(finding.Slot);
    }
    if (findings.empty())
        lbFindings->addItem(QStringLiteral("Ошибок не найдено"));
}

void TfmCheck::ShowWeakest(const TGridCells& grid, const std::vector<TWeakAnswer>& answers, int minScore) {
    lbWeakest->clear();
    weakSlots_.clear();
    lbWeakHeading->setText(QStringLiteral("Самые слабые ответы (красным — с оценкой ниже %1):").arg(minScore));
    for (const TWeakAnswer& answer : answers) {
        auto* item = new QListWidgetItem(QStringLiteral("Оценка %1: ").arg(answer.Score) +
                                         ToQt(SlotDescription(grid, answer.Slot, true)));
        // The colour comes from the answer's own flag, while minScore goes only into the heading,
        // so the answers must have been judged against that same minimum.
        if (answer.BelowMinimum)
            item->setForeground(BelowMinimumRed);
        lbWeakest->addItem(item);
        weakSlots_.push_back(answer.Slot);
    }
    if (answers.empty())
        lbWeakest->addItem(QStringLiteral("В сетке нет готовых слов из словарей"));
}

bool TfmCheck::SlotOfLine(int line, TSlot& slot) const { return SlotAt(slots_, line, slot); }

bool TfmCheck::SlotOfWeakLine(int line, TSlot& slot) const { return SlotAt(weakSlots_, line, slot); }

void TfmCheck::lbFindingsDblClick(QListWidgetItem* item) {
    TSlot slot;
    if (showSlot_ && SlotOfLine(lbFindings->row(item), slot))
        showSlot_(slot);
}

void TfmCheck::lbWeakestDblClick(QListWidgetItem* item) {
    TSlot slot;
    if (showSlot_ && SlotOfWeakLine(lbWeakest->row(item), slot))
        showSlot_(slot);
}
