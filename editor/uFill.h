#pragma once
// The autofill's progress window `fmFill`: runs one fill in a worker thread and shows, while
// it runs, how many slots hold a word out of all, the time taken, and the best fill found so
// far by its mean and lowest score (the fill betters itself until its time is up). "Стоп",
// Escape or the close box ask the search to stop, and the best fill so far is kept; the
// window closes when the worker has ended, so the result is always complete (a fill, or an
// end with nothing written). The main window keeps painting meanwhile: only the search runs
// beside the event loop.
#include <QDialog>

#include <atomic>
#include <chrono>
#include <thread>

#include "fill/FillJob.h"

class QLabel;
class QTimer;
class TPanelButton;

class TfmFill : public QDialog {
    Q_OBJECT
public:
    explicit TfmFill(QWidget* parent = nullptr);
    ~TfmFill() override;

    QLabel* lbSlots = nullptr;  // "Заполнено слов: 3 из 36"
    QLabel* lbTime = nullptr;   // "Время: 1,2 с"
    QLabel* lbBest = nullptr;   // "Лучшее: средняя оценка 71,3, наименьшая 40"
    TPanelButton* pnStop = nullptr;

    // Shows the window modally until the fill has ended and returns its result.
    TFillJobResult Execute(TFillJob job);

    void pnStopClick();
    void TimerTick();

protected:
    void reject() override;  // Escape and the close box stop the search

private:
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<int> filled_{0};
    std::atomic<bool> done_{false};
    std::atomic<int> bestMeanTenths_{-1};  // the best fill's mean score in tenths; -1 before one
    std::atomic<int> bestLowest_{-1};
    int slots_ = 0;
    std::chrono::steady_clock::time_point start_;
    QTimer* timer_ = nullptr;
    TFillJobResult result_;
};
