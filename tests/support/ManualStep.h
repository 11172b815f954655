#pragma once
// A step of a modal script for the manual opened by a window's "Помощь": it must show the
// manual's page at the section, scrolled to it, and is closed then.
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include "services/uHelp.h"
#include "tests/support/ModalScript.h"

namespace modal_script {

inline Step ManualAt(const QString& section) {
    return {"manual at " + section.toStdString(), [](QWidget* w) { return qobject_cast<TfmHelp*>(w) != nullptr; },
            [section](QWidget* w) {
                auto* help = static_cast<TfmHelp*>(w);
                EXPECT_EQ(help->Browser->source().fragment(), section);
                EXPECT_GT(help->Browser->verticalScrollBar()->value(), 0);
                help->reject();
            }};
}

}  // namespace modal_script
