/*
 * Lists the faults of a scanword and moves the grid's cursor to the one selected. ShowFaults keeps
 * a copy of the faults in the order of the list rows, and the row handler uses the row number as
 * the index into that copy. The callback is called without a test, so it must not be empty.
 */
#include "editor/uScanwordCheck.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

QString ScanFaultLine(const TScanFaultAt& fault) {
    // Positions count from 0 inside and from 1 for the reader: Row 2, Col 0, Clue 1 reads as row
    // 3, column 1, clue 2. A negative Clue means the fault names no clue.
    QString line = QStringLiteral("ряд %1, столбец %2").arg(fault.Row + 1).arg(fault.Col + 1);
    if (fault.Clue >= 0)
        line += QStringLiteral(", определение %1").arg(fault.Clue + 1);
    return line + QStringLiteral(": ") + QString::fromUtf8(ScanFaultText(fault.Fault));
}

TfmScanwordCheck::TfmScanwordCheck(std::function<void(int col, int row)> showCell, QWidget* parent)
    : QDialog(parent), showCell_(std::move(showCell)) {
    setWindowTitle(QStringLiteral("Проверка сканворда"));
    auto* layout = new QVBoxLayout(this);
    Summary = new QLabel(this);
    Faults = new QListWidget(this);
    Faults->setMinimumSize(640, 200);
    layout->addWidget(Summary);
    layout->addWidget(Faults);
    connect(Faults, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current line, as after a clear.
        if (row >= 0 && static_cast<std::size_t>(row) < shown_.size())
            showCell_(shown_[static_cast<std::size_t>(row)].Col, shown_[static_cast<std::size_t>(row)].Row);
    });
}

void TfmScanwordCheck::ShowFaults(const std::vector<TScanFaultAt>& faults) {
    shown_ = faults;
    Faults->clear();
    for (const TScanFaultAt& fault : faults)
        Faults->addItem(ScanFaultLine(fault));
    Summary->setText(faults.empty() ? QStringLiteral("Сканворд соблюдает все правила.")
                                    : QStringLiteral("Нарушений правил: %1. Выберите строку, чтобы перейти к клетке.")
                                          .arg(faults.size()));
    // Selecting the first line fires the row handler, so each check that finds faults moves the
    // cursor to the first at once.
    if (!faults.empty())
        Faults->setCurrentRow(0);
}
