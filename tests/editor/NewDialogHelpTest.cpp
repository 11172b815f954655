// "Помощь" of the New dialog opens the manual at the files' section, over the dialog, which
// stays open afterwards.
#include <QTest>
#include <gtest/gtest.h>

#include "editor/uMain.h"
#include "editor/uNew.h"
#include "platform/PanelButton.h"
#include "tests/support/ManualStep.h"

using namespace modal_script;

namespace {

TEST(NewDialogHelp, HelpOpensTheManualAtTheFilesSection) {
    bool stillOpen = false;
    EXPECT_TRUE(RunAnswering([] { fmMain->mmNewClick(); },
                             {{"New dialog: help", Is(fmNew),
                               [](QWidget*) { QTest::mouseClick(fmNew->PanelHelp, Qt::LeftButton); }},
                              ManualAt(QStringLiteral("files")),
                              {"New dialog: cancel", Is(fmNew), [&stillOpen](QWidget*) {
                                   stillOpen = fmNew->isVisible();
                                   QTest::mouseClick(fmNew->PanelCancel, Qt::LeftButton);
                               }}}));
    EXPECT_TRUE(stillOpen);
}

}  // namespace
