/*
 * Runs a fill job on a worker thread while a modal window reports its progress. The two sides meet
 * in a few members: the worker updates the counters and sets done_, the window sets cancel_, and a
 * timer copies the counters into the labels. Stopping is only a request; the window closes when a
 * tick sees done_. Execute then joins the worker and returns its result.
 */
#include "editor/uFill.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "platform/PanelButton.h"

namespace {

constexpr int TickMilliseconds = 100;

}  // namespace

TfmFill::TfmFill(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Автозаполнение"));
    auto* layout = new QVBoxLayout(this);
    lbSlots = new QLabel(this);
    lbTime = new QLabel(this);
    lbBest = new QLabel(this);
    pnStop = new TPanelButton(this);
    pnStop->setCaption(QStringLiteral("Стоп"));
    pnStop->setFixedSize(80, 25);
    layout->addWidget(lbSlots);
    layout->addWidget(lbTime);
    layout->addWidget(lbBest);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pnStop);
    buttons->addStretch();
    layout->addLayout(buttons);
    setFixedWidth(320);
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &TfmFill::TimerTick);
    connect(pnStop, &TPanelButton::clicked, this, [this] { pnStopClick(); });
}

// The worker uses this object's members, and destroying a thread that is still joinable ends the
// program, so it is cancelled and waited for first.
TfmFill::~TfmFill() {
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

TFillJobResult TfmFill::Execute(TFillJob job) {
    cancel_ = false;
    filled_ = 0;
    done_ = false;
    slots_ = 0;
    bestMeanTenths_ = -1;
    bestLowest_ = -1;
    start_ = std::chrono::steady_clock::now();
    job.Options.Cancel = &cancel_;
    job.Options.Filled = &filled_;
    // Wraps the caller's own callback, which is still told afterwards. The mean is kept in whole
    // tenths: 63.27 is stored as 633 and shown as 63,3.
    job.Improved = [this, told = std::move(job.Improved)](const TFillOutcome& outcome, const TFillScores& scores) {
        bestMeanTenths_ = static_cast<int>(std::lround(scores.Mean * 10));
        // Stored after the mean, because TimerTick takes a lowest score of 0 or more as the sign
        // that there is a best fill to show.
        bestLowest_ = scores.Lowest;
        if (told)
            told(outcome, scores);
    };
    // Planned before the thread starts, since the job is moved into it on the next line.
    slots_ = PlanGridFill(job.Grid, job.Region).Variables;
    worker_ = std::thread([this, job = std::move(job)] {
        result_ = RunFillJob(job);
        // Set last, once result_ is complete.
        done_ = true;
    });
    // Fills the labels before the window appears. If the job is already done, the accept here
    // comes before exec, and the first timer tick closes the window instead.
    TimerTick();
    timer_->start(TickMilliseconds);
    exec();
    timer_->stop();
    if (worker_.joinable())
        worker_.join();
    return std::move(result_);
}

void TfmFill::TimerTick() {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    lbSlots->setText(QStringLiteral("Заполнено слов: %1 из %2").arg(filled_.load()).arg(slots_));
    // A Russian reader expects a decimal comma, whatever the desktop's own locale.
    const QLocale russian(QLocale::Russian);
    lbTime->setText(QStringLiteral("Время: %1 с").arg(russian.toString(seconds, 'f', 1)));
    lbBest->setText(bestLowest_ < 0 ? QStringLiteral("Лучшее: пока нет")
                                    : QStringLiteral("Лучшее: средняя оценка %1, наименьшая %2")
                                          .arg(russian.toString(bestMeanTenths_ / 10.0, 'f', 1))
                                          .arg(bestLowest_.load()));
    if (done_)
        accept();
}

void TfmFill::pnStopClick() {
    cancel_ = true;
}

// Escape and the window's close button come here. The base class is not called, so the window
// stays until the worker has stopped.
void TfmFill::reject() {
    pnStopClick();
}
