#pragma once
// The check window of a сканворд: every rule of a finished grid that it breaks (CheckScanword),
// one line each with its cell, in the checker's order; choosing a line puts the cursor on the
// fault's cell. The window stays open beside the grid and is filled anew by each check.
#include <QDialog>

#include <functional>
#include <vector>

#include "puzzle/ScanwordCheck.h"

class QLabel;
class QListWidget;

class TfmScanwordCheck : public QDialog {
    Q_OBJECT
public:
    // `showCell` moves the window's grid to a fault's cell.
    explicit TfmScanwordCheck(std::function<void(int col, int row)> showCell, QWidget* parent = nullptr);

    void ShowFaults(const std::vector<TScanFaultAt>& faults);

    QLabel* Summary = nullptr;
    QListWidget* Faults = nullptr;

private:
    std::function<void(int col, int row)> showCell_;
    std::vector<TScanFaultAt> shown_;
};

// A fault's line: where it is and what it means.
QString ScanFaultLine(const TScanFaultAt& fault);
