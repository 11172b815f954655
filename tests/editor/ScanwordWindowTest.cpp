// The сканворд in the main window: "Новый" makes one, the grid's commands draw clue cells and
// pictures and change arrows, a clue is typed or picked in its cell, the grid paints clue
// cells and arrows, and «Проверить» points at each broken rule.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QLineEdit>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include "basics/Base64.h"
#include "basics/CellKinds.h"
#include "editor/uClueCell.h"
#include "editor/uMainFill.h"
#include "editor/uMainScanword.h"
#include "editor/uNew.h"
#include "editor/uScanwordCheck.h"
#include "platform/PanelButton.h"
#include "puzzle/ScanwordCheck.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using namespace mainwindow_test;
using namespace modal_script;
using A = TScanArrow;

TScanwordCommands& Commands() { return fmMain->Feature<TScanwordCommands>(); }

// · · · ·
// · К О Т      blocks (·) but no clue cell yet: the author draws them
// · Л У К
void SetScanword() {
    TGridCells cells = GridOf({"····", "·КОТ", "·ЛУК"});
    cells.SetSelection({0, 1, 0, 1});
    Doc().NewScanword(std::move(cells), TScanwordLayout());
}

const TClueCell* ClueCellAt(int col, int row) { return Doc().Scanword()->ClueCellAt(col, row); }

void MoveTo(int col, int row) { Doc().MoveCurrent(col, row, false); }

TEST(ScanwordWindow, NewAsksTheKindAndMakesABlankFrame) {
    SetGrid({"АБ", "ВГ"});
    fmNew->Edit1->setText(QStringLiteral("5"));
    fmNew->Edit2->setText(QStringLiteral("4"));
    EXPECT_TRUE(RunAnswering([] { fmMain->mmNewClick(); }, {{"New dialog: сканворд, OK", Is(fmNew), [](QWidget*) {
                                                                 fmNew->KindScanword->setChecked(true);
                                                                 QTest::mouseClick(fmNew->PanelOK, Qt::LeftButton);
                                                             }}}));
    fmNew->KindCrossword->setChecked(true);
    ASSERT_TRUE(Doc().IsScanword());
    EXPECT_EQ(Doc().Cells().ColCount(), 5);
    EXPECT_EQ(Doc().Cells().RowCount(), 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(Doc().Cells().Cell(c, r), EmptyCell);
    EXPECT_TRUE(Commands().mmClueCell->isEnabled());
    SetGrid({"АБ"});
    EXPECT_FALSE(Commands().mmClueCell->isEnabled());  // a crossword has no clue cells
}

TEST(ScanwordWindow, ClueCellsArrowsAndSplitsFromTheMenuEachOneStep) {
    SetScanword();
    Commands().mmClueCell->trigger();
    ASSERT_NE(ClueCellAt(0, 1), nullptr);
    // The arrows from the layout: the run on the right, and the one down from there.
    EXPECT_EQ(ClueCellAt(0, 1)->Clues, (std::vector<TScanClue>{{A::Right, "", ""}, {A::RightThenDown, "", ""}}));
    EXPECT_TRUE(Commands().mmSplit->isChecked());
    EXPECT_TRUE(Commands().mmArrows[static_cast<int>(A::Right)]->isChecked());
    EXPECT_TRUE(Commands().mmLowerArrows[static_cast<int>(A::RightThenDown)]->isChecked());
    Commands().mmSplit->trigger();  // joined: the upper clue stays
    EXPECT_EQ(ClueCellAt(0, 1)->Clues.size(), 1u);
    Commands().mmArrows[static_cast<int>(A::DownThenRight)]->trigger();
    EXPECT_EQ(ClueCellAt(0, 1)->Clues.front().Arrow, A::DownThenRight);
    EXPECT_FALSE(Commands().mmLowerArrow->menuAction()->isEnabled());
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(ClueCellAt(0, 1)->Clues.front().Arrow, A::Right);
    Commands().mmLetterCell->trigger();
    EXPECT_EQ(ClueCellAt(0, 1), nullptr);
    EXPECT_EQ(Doc().Cells().Cell(0, 1), EmptyCell);
    // A stray block becomes a letter cell too.
    MoveTo(0, 0);
    Commands().mmLetterCell->trigger();
    EXPECT_EQ(Doc().Cells().Cell(0, 0), EmptyCell);
}

TEST(ScanwordWindow, ALetterTypedOnAClueCellStartsItsClueWithTheCollectionsShortClueOffered) {
    SetScanword();
    Commands().mmClueCell->trigger();
    Commands().mmSplit->trigger();  // one clue, to КОТ
    bool offered = false;
    // A Cyrillic key, as the keyboard sends it: its text, no key code of the Latin keys.
    const auto typeM = [] {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("М"));
        QApplication::sendEvent(fmMain->SG, &press);
    };
    EXPECT_TRUE(RunAnswering(typeM,
                             {{"the clue window", [](QWidget* w) { return qobject_cast<TfmClueCell*>(w) != nullptr; },
                               [&offered](QWidget* w) {
                                   auto* dialog = qobject_cast<TfmClueCell*>(w);
                                   EXPECT_EQ(dialog->Field(0)->text(), QStringLiteral("М"));
                                   QListWidget* offers = dialog->Offers(0);
                                   offered = offers->count() > 0 && offers->item(0)->text() == QStringLiteral("Мурлыка");
                                   if (offered)  // picked with the mouse
                                       QTest::mouseClick(offers->viewport(), Qt::LeftButton, {},
                                                         offers->visualItemRect(offers->item(0)).center());
                                   EXPECT_EQ(dialog->Field(0)->text(), QStringLiteral("Мурлыка"));
                                   EXPECT_NE(dialog->Fit(0)->text().indexOf(QStringLiteral("пт")), -1);
                                   dialog->accept();
                               }}}));
    EXPECT_TRUE(offered) << "the short clue of КОТ first";
    EXPECT_EQ(ClueCellAt(0, 1)->Clues.front().Text, "Мурлыка");
    EXPECT_EQ(Doc().Cells().Cell(0, 1), BlockCell);  // no letter went into the clue cell
}

TEST(ScanwordWindow, TheGridPaintsClueCellsTintedAndTheirArrows) {
    if (!fmMain->isVisible())
        fmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fmMain));
    SetScanword();
    Commands().mmClueCell->trigger();
    MoveTo(3, 2);  // the cursor away from the cells looked at
    fmMain->SG->Repaint();
    const QImage shot = fmMain->SG->viewport()->grab().toImage();
    const QRect clue = fmMain->SG->CellRect(0, 1);
    const QRect letter = fmMain->SG->CellRect(1, 1);
    ASSERT_TRUE(clue.isValid() && letter.isValid());
    EXPECT_NEAR(qGray(shot.pixel(clue.left() + 2, clue.top() + 2)), 226, 12);
    // A clue's arrow changed repaints the grid: no cell's text changed.
    MoveTo(0, 1);
    Commands().mmArrows[static_cast<int>(A::DownThenRight)]->trigger();
    Commands().mmLowerArrows[static_cast<int>(A::Down)]->trigger();
    MoveTo(3, 2);
    QApplication::processEvents();
    const QImage changed = fmMain->SG->viewport()->grab().toImage();
    EXPECT_NE(changed.copy(letter), shot.copy(letter)) << "the arrow at the first letter is gone";
    // The straight arrow's head at the first letter's left edge, level with the upper clue.
    int darkest = 255;
    for (int x = letter.left(); x < letter.left() + letter.width() / 6; ++x)
        darkest = std::min(darkest, qGray(shot.pixel(x, letter.top() + letter.height() / 4)));
    EXPECT_LT(darkest, 80);
}

TEST(ScanwordWindow, APictureFromAFileAndTakenAwayAgain) {
    SetScanword();
    TempDir dir;
    const std::string png = *Base64Decoded(
        "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkwkpAAAAEElEQVR4nGM4IScHRwzEcQCxYxBBO0tjggAAAABJRU5ErkJggg==");
    WriteFileBytes(dir.file("p.png"), png);
    Doc().SetSelection({1, 1, 2, 2});
    ASSERT_TRUE(Commands().AddPictureFromFile(QString::fromStdString(dir.file("p.png"))));
    ASSERT_EQ(Doc().Scanword()->Pictures().size(), 1u);
    const TPictureBlock& picture = Doc().Scanword()->Pictures().front();
    EXPECT_EQ(std::tie(picture.Col, picture.Row, picture.Width, picture.Height), std::make_tuple(1, 1, 2, 2));
    EXPECT_EQ(*picture.ImageBytes, png);
    EXPECT_EQ(picture.ImageName, "p.png");
    MoveTo(2, 2);
    Commands().mmNoPictureClick();
    EXPECT_TRUE(Doc().Scanword()->Pictures().empty());
}

TEST(ScanwordWindow, CheckPointsAtEachBrokenRule) {
    SetScanword();
    Commands().mmClueCell->trigger();  // the clue cell's clues are not written: faults
    fmMain->Feature<TFillCommands>().mmCheck->trigger();
    auto* window = fmMain->findChild<TfmScanwordCheck*>();
    ASSERT_NE(window, nullptr);
    const std::vector<TScanFaultAt> faults = CheckScanword(Doc().Cells(), *Doc().Scanword());
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(window->Faults->count(), static_cast<int>(faults.size()));
    const int last = window->Faults->count() - 1;
    window->Faults->setCurrentRow(last);
    EXPECT_EQ(Doc().Cells().Col(), faults.back().Col);
    EXPECT_EQ(Doc().Cells().Row(), faults.back().Row);
    window->close();
}

}  // namespace
