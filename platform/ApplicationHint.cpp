#include "platform/ApplicationHint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStatusTipEvent>
#include <QWidget>

namespace {

class THintFollower : public QObject {
public:
    THintHandler OnHint;
    QString Hint;

    void SetHint(const QString& hint) {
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
                ExpectOwnTip(control, control->statusTip());
                SetHint(LongHintOver(control));
            }
            break;
        case QEvent::Leave:
            if (auto* control = qobject_cast<QWidget*>(watched)) {
                ExpectOwnTip(control, QString());
                // Qt enters no parent when the mouse goes back from a child onto it; a window
                // left means the mouse is over none of this program's controls.
                SetHint(control->isWindow() ? QString() : LongHintOver(control->parentWidget()));
            }
            break;
        case QEvent::StatusTip: {
            const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
            event->accept();
            if (watched == FOwnTipFrom && tip == FOwnTip) {
                FOwnTipFrom = nullptr;
                return true;
            }
            SetHint(tip);
            return true;
        }
        default:
            break;
        }
        return false;
    }

private:
    // A widget with a status tip sends it to itself on entering, and an empty one on leaving,
    // right after the filter has seen the enter or leave: that one is dropped.
    void ExpectOwnTip(QWidget* control, const QString& tip) {
        FOwnTipFrom = control->statusTip().isEmpty() ? nullptr : control;
        FOwnTip = tip;
    }

    QPointer<QObject> FOwnTipFrom;
    QString FOwnTip;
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

void UpdateApplicationHint(const QWidget* control) { Follower()->SetHint(LongHintOver(control)); }
