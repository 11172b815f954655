#include "platform/ApplicationHint.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusTipEvent>
#include <QWidget>

namespace {

class THintFollower : public QObject {
public:
    THintHandler OnHint;
    QString Hint;

    // `from`: the control the hint now comes from (none for a window left).
    void SetHint(const QString& hint, const QWidget* from) {
        FSource = from;
        if (hint == Hint)
            return;
        Hint = hint;
        if (OnHint)
            OnHint(Hint);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Enter:
            if (auto* control = qobject_cast<QWidget*>(watched)) {
                if (const auto* enter = dynamic_cast<QEnterEvent*>(event))
                    FPointer = enter->globalPosition().toPoint();
                ExpectOwnTip(control, control->statusTip());
                SetHint(LongHintOver(control), control);
            }
            break;
        case QEvent::Leave:
            if (auto* control = qobject_cast<QWidget*>(watched)) {
                ExpectOwnTip(control, QString());
                // Qt enters no parent when the mouse goes back from a child onto it; a window
                // left means the mouse is over none of this program's controls.
                if (control->isWindow())
                    SetHint(QString(), nullptr);
                else
                    SetHint(LongHintOver(control->parentWidget()), control->parentWidget());
            }
            break;
        case QEvent::MouseMove:
            FPointer = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            break;
        case QEvent::Hide:
            if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow())
                WindowHidden(window);
            break;
        case QEvent::StatusTip: {
            const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
            event->accept();
            if (watched == FOwnTipFrom && tip == FOwnTip) {
                FOwnTipFrom = nullptr;
                return true;
            }
            SetHint(tip, qobject_cast<QWidget*>(watched));
            return true;
        }
        default:
            break;
        }
        return false;
    }

private:
    // A window that closes under the mouse sends no leave: the hint it gave would stay. The
    // hint is then the one of the control now under the mouse, if any.
    void WindowHidden(const QWidget* window) {
        if (!FSource || FSource->window() != window)
            return;
        const QWidget* under = QApplication::widgetAt(FPointer);
        if (under && under->window() == window)
            under = nullptr;
        SetHint(LongHintOver(under), under);
    }

    // A widget with a status tip sends it to itself on entering, and an empty one on leaving,
    // right after the filter has seen the enter or leave: that one is dropped.
    void ExpectOwnTip(QWidget* control, const QString& tip) {
        FOwnTipFrom = control->statusTip().isEmpty() ? nullptr : control;
        FOwnTip = tip;
    }

    QPointer<QObject> FOwnTipFrom;
    QString FOwnTip;
    QPointer<const QWidget> FSource;  // the control the hint came from
    QPoint FPointer;                  // where the mouse was seen last, on the screen
};

THintFollower* Follower() {
    static THintFollower* follower = [] {
        auto* created = new THintFollower;
        if (qApp) {
            created->setParent(qApp);
            qApp->installEventFilter(created);
        }
        return created;
    }();
    return follower;
}

} // namespace

QString LongHintOver(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty() || !w->statusTip().isEmpty())
            return w->statusTip();
        if (w->isWindow())
            break;
    }
    return QString();
}

void SetApplicationHintHandler(THintHandler handler) { Follower()->OnHint = std::move(handler); }

QString ApplicationHint() { return Follower()->Hint; }

void UpdateApplicationHint(const QWidget* control) { Follower()->SetHint(LongHintOver(control), control); }
