// The status bar stand-in: fixed panel widths with the last one reaching the right edge,
// panel texts, mouse moves reported with the position in the bar.
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "platform/StatusBar.h"

TEST(StatusBar, PanelsTextsAndMouseMoves) {
    TStatusBar bar;
    bar.AddPanel(80, Qt::AlignHCenter);
    bar.AddPanel(60, Qt::AlignLeft);
    bar.AddPanel(80, Qt::AlignLeft);
    bar.resize(400, 19);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    EXPECT_EQ(bar.PanelRect(0), QRect(0, 0, 80, 19));
    EXPECT_EQ(bar.PanelRect(1), QRect(80, 0, 60, 19));
    EXPECT_EQ(bar.PanelRect(2), QRect(140, 0, 260, 19));

    bar.SetPanelText(1, QStringLiteral("Изменён"));
    bar.SetPanelText(3, QStringLiteral("nowhere"));
    bar.SetPanelText(-1, QStringLiteral("nowhere"));
    EXPECT_EQ(bar.PanelText(1), QStringLiteral("Изменён"));
    EXPECT_EQ(bar.PanelText(0), QString());
    EXPECT_EQ(bar.PanelText(3), QString());

    std::vector<int> xs;
    bar.OnMouseMove = [&xs](int x) { xs.push_back(x); };
    QTest::mouseMove(&bar, QPoint(85, 9));
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(xs.back(), 85);
}
