#include <gtest/gtest.h>

#include "platform/WrapLabel.h"

namespace {

// A message of several lines (a list of what a file held) keeps its line ends.
TEST(WrapLabel, ALineEndInTheTextStartsANewLine) {
    TWrapLabel label;
    label.setText(QStringLiteral("один два"));
    const int oneLine = label.heightForWidth(400);
    label.setText(QStringLiteral("один\nдва"));
    const int twoLines = label.heightForWidth(400);
    label.setText(QStringLiteral("один\nдва\nтри"));
    const int threeLines = label.heightForWidth(400);
    EXPECT_GT(oneLine, 0);
    EXPECT_NEAR(twoLines, 2 * oneLine, 1);
    EXPECT_NEAR(threeLines, 3 * oneLine, 1);
}

}  // namespace
