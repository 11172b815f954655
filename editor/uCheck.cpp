#include "editor/uCheck.h"

#include <QListWidget>
#include <QVBoxLayout>

#include <utility>

#include "fill/FillJob.h"
#include "platform/Text.h"

TfmCheck::TfmCheck(TShowSlot showSlot, QWidget* parent) : QDialog(parent), showSlot_(std::move(showSlot)) {
    setWindowTitle(QStringLiteral("Проверка"));
    auto* layout = new QVBoxLayout(this);
    lbFindings = new QListWidget(this);
    layout->addWidget(lbFindings);
    resize(420, 260);
    connect(lbFindings, &QListWidget::itemDoubleClicked, this, &TfmCheck::lbFindingsDblClick);
}

void TfmCheck::ShowFindings(const TGridCells& grid, const std::vector<TCheckFinding>& findings) {
    lbFindings->clear();
    slots_.clear();
    for (const TCheckFinding& finding : findings) {
        const QString kind = finding.Kind == TCheckKind::NoWordFits    ? QStringLiteral("Нет слов")
                             : finding.Kind == TCheckKind::UnknownWord ? QStringLiteral("Нет в словарях")
                                                                        : QStringLiteral("Повтор");
        lbFindings->addItem(kind + QStringLiteral(": ") + ToQt(SlotDescription(grid, finding.Slot, true)));
        slots_.push_back(finding.Slot);
    }
    if (findings.empty())
        lbFindings->addItem(QStringLiteral("Ошибок не найдено"));
}

bool TfmCheck::SlotOfLine(int line, TSlot& slot) const {
    if (line < 0 || static_cast<std::size_t>(line) >= slots_.size())
        return false;
    slot = slots_[line];
    return true;
}

void TfmCheck::lbFindingsDblClick(QListWidgetItem* item) {
    TSlot slot;
    if (showSlot_ && SlotOfLine(lbFindings->row(item), slot))
        showSlot_(slot);
}
