// The clue window gives its lists the room: at its first size (760 x 600) a list shows many
// rows, and it opens again where and as large as it was closed.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>

#include "basics/CellKinds.h"
#include "editor/uClues.h"
#include "platform/IniFile.h"
#include "puzzle/CrosswordDocument.h"
#include "search/core/DictionaryFolders.h"
#include "tests/support/ConfigHome.h"

namespace {

// 40 slots across (every other row) for a long list.
TGridCells Tall() {
    TGridCells cells(3, 79);
    for (int r = 0; r < 79; ++r)
        for (int c = 0; c < 3; ++c)
            cells.SetCell(c, r, r % 2 == 0 ? std::string(1, '\xC0') : std::string(1, BlockChar));
    return cells;
}

class ClueWindowRoom : public TConfigHomeTest {};

TEST_F(ClueWindowRoom, ItsListShowsManyRowsAtItsFirstSize) {
    TCrosswordDocument document;
    document.New(Tall());
    TfmClues window(document);
    window.show();
    ASSERT_EQ(window.size(), QSize(760, 600));
    EXPECT_FALSE(window.gbUnplaced->isVisible()) << "no clue without a place, no box for them";
    const int rows = window.tbAcross->viewport()->height() / window.tbAcross->rowHeight(0);
    EXPECT_GE(rows, 14) << "rows shown: " << rows;
}

TEST_F(ClueWindowRoom, ItOpensAgainWhereAndAsLargeAsItWasClosed) {
    TCrosswordDocument document;
    document.New(Tall());
    {
        TfmClues window(document);
        window.show();
        window.resize(900, 720);
        window.move(40, 30);
        window.accept();
    }
    TfmClues again(document);
    EXPECT_EQ(again.size(), QSize(900, 720));

    // A kept value that is no geometry leaves the first size.
    TIniFile file(QString::fromLatin1(kSettingsFileName));
    ASSERT_TRUE(file.WriteString(QStringLiteral("windows"), TfmClues::GeometryKey, QStringLiteral("не геометрия")));
    TfmClues fresh(document);
    EXPECT_EQ(fresh.size(), QSize(760, 600));
}

}  // namespace
