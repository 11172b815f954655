#pragma once
// Answers the modal windows a command opens, one after another, with real key and mouse
// events: each step waits until its window is the active modal one (and has been activated,
// as a user's keys come after that), then acts on it from a timer of its own, so a step
// whose keys open a nested modal window (a message over the New dialog) does not keep the
// next step from running. A window no step expects, or a step that never finds its window,
// fails the test; the stray window is closed after a while so one fault cannot hang the
// test program.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/uMessage.h"

namespace modal_script {

struct Step {
    std::string what;
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> act;
};

// Answers the steps for its lifetime; a step left unanswered at the end fails the test.
class Script {
public:
    explicit Script(std::vector<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(TickMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }
    ~Script() {
        timer_.stop();
        EXPECT_TRUE(Done()) << "step not reached: " << (Done() ? std::string() : steps_[next_].what);
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    bool Done() const { return next_ == steps_.size(); }

private:
    static constexpr int TickMs = 10;
    static constexpr int ActivationTicks = 50;  // half a second
    static constexpr int StrayTicks = 300;      // three seconds

    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            strayTicks_ = 0;
            return;
        }
        if (next_ < steps_.size() && steps_[next_].matches(modal)) {
            // A window just shown is activated, and its lists laid out, by events still to
            // come; a user's keys and clicks come after them.
            if (!modal->isActiveWindow() && ++waitTicks_ < ActivationTicks)
                return;
            strayTicks_ = 0;
            waitTicks_ = 0;
            const std::function<void(QWidget*)> act = steps_[next_++].act;
            QTimer::singleShot(0, modal, [act, modal] { act(modal); });
            return;
        }
        if (++strayTicks_ < StrayTicks)
            return;
        strayTicks_ = 0;
        ADD_FAILURE() << "unexpected modal window " << modal->metaObject()->className() << " '"
                      << modal->windowTitle().toStdString() << "' while waiting for "
                      << (next_ < steps_.size() ? steps_[next_].what : std::string("nothing"));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int strayTicks_ = 0;
    int waitTicks_ = 0;
    QTimer timer_;
};

// Runs `command` while the steps answer its modal windows; false when a step was missed.
inline bool RunAnswering(const std::function<void()>& command, std::vector<Step> steps) {
    Script script(std::move(steps));
    command();
    return script.Done();
}

inline std::function<bool(QWidget*)> Is(QWidget* window) {
    return [window](QWidget* w) { return w == window; };
}

inline bool AnyWindow(QWidget*) { return true; }

inline bool IsFileDialog(QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; }

// The message box's answer by keys: 1 "Да" is current at first; Right moves on.
inline Step Answer(int button, std::string what = "message box") {
    return {what, Is(fmMessage), [button](QWidget* box) {
                if (button == 0) {
                    QTest::keyClick(box, Qt::Key_Escape);
                    return;
                }
                for (int i = 1; i < button; ++i)
                    QTest::keyClick(box, Qt::Key_Right);
                QTest::keyClick(box, Qt::Key_Return);
            }};
}

// Checks the text of the message box, then closes it with Enter.
inline Step Message(const QString& expected, QString* seen = nullptr) {
    return {"message '" + expected.toStdString() + "'", Is(fmMessage),
            [expected, seen](QWidget* box) {
                const QString text = fmMessage->lb->text();
                EXPECT_EQ(text.toStdString(), expected.toStdString());
                if (seen)
                    *seen = text;
                QTest::keyClick(box, Qt::Key_Return);
            }};
}

// Types a name into the file dialog's name field (after choosing its folder) and presses Enter.
inline Step TypeFileName(const QString& folder, const QString& name) {
    return {"file dialog for " + name.toStdString(), IsFileDialog, [folder, name](QWidget* w) {
                auto* dialog = static_cast<QFileDialog*>(w);
                if (!folder.isEmpty())
                    dialog->setDirectory(folder);
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(edit, nullptr);
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, name);
                // Typing opens the name completer's list; Escape closes it as a user would,
                // so that Enter reaches the field and no list outlives the dialog.
                if (QWidget* completions = QApplication::activePopupWidget())
                    QTest::keyClick(completions, Qt::Key_Escape);
                QTest::keyClick(edit, Qt::Key_Return);
            }};
}

inline Step CancelFileDialog() {
    return {"file dialog to cancel", IsFileDialog, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }};
}

}  // namespace modal_script
