// The theme tree window: its groups with and without Dictions/Single.dic in the program's
// folder, folding and unfolding, and the placement of its buttons.
#include <QCoreApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/PanelButton.h"
#include "search/uTheme.h"
#include "tests/search/SearchTestSupport.h"

namespace {

struct TTreeShape {
    int topNodes = 0;
    int allNodes = 0;
};

TTreeShape ShapeOf(QTreeWidget* tree) {
    TTreeShape shape;
    shape.topNodes = tree->topLevelItemCount();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++shape.allNodes;
    return shape;
}

std::vector<QString> Texts(const QTreeWidgetItem* node) {
    std::vector<QString> texts;
    for (int i = 0; i < node->childCount(); ++i)
        texts.push_back(node->child(i)->text(0));
    return texts;
}

std::vector<QString> LengthGroups() {
    std::vector<QString> texts;
    for (int n = 2; n <= 20; ++n)
        texts.push_back(QStringLiteral("Слова по %1 букв").arg(n));
    return texts;
}

// Dictions/Single.dic in the program's own folder while the object lives; what was there
// before is left as it was.
class TSingleDictionaryBesideProgram {
public:
    TSingleDictionaryBesideProgram()
        : folder_(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "Dictions"),
          madeFolder_(std::filesystem::create_directory(folder_)),
          file_(folder_ / "Single.dic") {
        WriteFileBytes(file_.string(), "x");
    }
    ~TSingleDictionaryBesideProgram() {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
        if (madeFolder_)
            std::filesystem::remove(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
    bool madeFolder_;
    std::filesystem::path file_;
};

}  // namespace

// One test, so no other test of this program sees the file it puts beside the program.
TEST(ThemeTree, GroupsFollowSingleDicInTheProgramsFolderOnly) {
    {
        // In the working folder it does not count.
        TWorkFolder work;
        WriteFileBytes(work.Dictionary("Single.dic"), "x");
        const auto theme = std::make_unique<TfmTheme>();
        const TTreeShape shape = ShapeOf(theme->TV);
        EXPECT_EQ(shape.topNodes, 1);
        EXPECT_EQ(shape.allNodes, 20);
        ASSERT_EQ(shape.topNodes, 1);
        EXPECT_EQ(theme->TV->topLevelItem(0)->text(0), QStringLiteral("Слова с определениями"));
        EXPECT_EQ(Texts(theme->TV->topLevelItem(0)), LengthGroups());
    }
    {
        TSingleDictionaryBesideProgram single;
        const auto theme = std::make_unique<TfmTheme>();
        const TTreeShape shape = ShapeOf(theme->TV);
        EXPECT_EQ(shape.topNodes, 2);
        EXPECT_EQ(shape.allNodes, 40);
        ASSERT_EQ(shape.topNodes, 2);
        EXPECT_EQ(theme->TV->topLevelItem(0)->text(0), QStringLiteral("Слова без определений"));
        EXPECT_EQ(theme->TV->topLevelItem(1)->text(0), QStringLiteral("Слова с определениями"));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Texts(theme->TV->topLevelItem(i)), LengthGroups());
    }
}

TEST(ThemeTree, PopupItemsUnfoldAndFoldTheWholeTree) {
    QTreeWidget* tree = fmTheme->TV;
    ASSERT_GT(tree->topLevelItemCount(), 0);
    const auto expanded = [tree] {
        int count = 0;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            count += tree->topLevelItem(i)->isExpanded() ? 1 : 0;
        return count;
    };
    fmTheme->N2->trigger();
    EXPECT_EQ(fmTheme->N2->text(), QStringLiteral("Развернуть Все"));
    EXPECT_EQ(expanded(), tree->topLevelItemCount());
    fmTheme->N1->trigger();
    EXPECT_EQ(fmTheme->N1->text(), QStringLiteral("Свернуть Все"));
    EXPECT_EQ(expanded(), 0);
}

TEST(ThemeTree, ButtonsAreCentredAndTheWindowKeepsTheirWidth) {
    struct Case {
        int askedWidth;
        int width;
        int ok, cancel, help;
    };
    // Cancel in the middle, OK in the middle of the space to its left, Help of the space to
    // its right; never narrower than the three buttons and 4 pixels.
    const std::vector<Case> cases = {
        {358, 358, 14, 129, 243},
        {200, 304, 1, 102, 203},
    };
    fmTheme->show();
    for (const Case& c : cases) {
        fmTheme->resize(c.askedWidth, 225);
        EXPECT_EQ(fmTheme->width(), c.width);
        EXPECT_EQ(fmTheme->PanelOK->x(), c.ok);
        EXPECT_EQ(fmTheme->PanelCancel->x(), c.cancel);
        EXPECT_EQ(fmTheme->PanelHelp->x(), c.help);
        EXPECT_EQ(fmTheme->TV->geometry(), QRect(0, 0, c.width, 225 - 35));
    }
    ClickWidget(fmTheme->PanelOK);
    EXPECT_FALSE(fmTheme->isVisible());
    fmTheme->show();
    ClickWidget(fmTheme->PanelCancel);
    EXPECT_FALSE(fmTheme->isVisible());
}
