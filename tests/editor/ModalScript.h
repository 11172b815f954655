#pragma once
// Answers the modal windows a command opens, one after another, with real key events: each
// step waits until its window is the active modal one, then acts on it. Steps run from
// timers of their own, so a step whose keys open a nested modal window (a message over the
// New dialog) does not keep the next step from running. A window no step expects, or a
// step that never finds its window, fails the test and is closed after a while so that one
// fault cannot hang the program.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/uMessage.h"

namespace modal_script {

struct Step {
    std::string what;
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> act;
};

// Runs `command` while the steps answer its modal windows; false when a step was missed.
inline bool RunAnswering(const std::function<void()>& command, const std::vector<Step>& steps) {
    auto next = std::make_shared<std::size_t>(0);
    auto unexpectedSince = std::make_shared<int>(0);
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&steps, next, unexpectedSince] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            *unexpectedSince = 0;
            return;
        }
        if (*next < steps.size() && steps[*next].matches(modal)) {
            *unexpectedSince = 0;
            const Step& step = steps[(*next)++];
            QTimer::singleShot(0, modal, [&step, modal] { step.act(modal); });
            return;
        }
        // A window that waits for no step: give the pending step a moment, then fail.
        if (++*unexpectedSince > 150) {
            ADD_FAILURE() << "unexpected modal window " << modal->metaObject()->className() << " '"
                          << modal->windowTitle().toStdString() << "' while waiting for "
                          << (*next < steps.size() ? steps[*next].what : std::string("nothing"));
            *unexpectedSince = 0;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    poll.start();
    command();
    poll.stop();
    const bool all = *next == steps.size();
    EXPECT_TRUE(all) << "step not reached: " << (all ? std::string() : steps[*next].what);
    return all;
}

inline std::function<bool(QWidget*)> Is(QWidget* window) {
    return [window](QWidget* w) { return w == window; };
}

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
