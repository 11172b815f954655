/*
 * Keeps the clue cells and pictures in step with the grid: each change made through the layout
 * also writes the cells it covers, a block when something is placed and a blank when it is
 * removed. Clue cells stay sorted by column, then row, and are found by binary search, so every
 * change must preserve that order. Questions about a cell ask the layout first and the grid's text
 * second. Setting and adding test everything before the first change, so a refusal leaves both
 * grid and layout as they were.
 */
#include "puzzle/ScanwordLayout.h"

#include <algorithm>
#include <climits>

#include "basics/CellKinds.h"
#include "basics/Cp1251.h"

namespace {

// The first clue cell at or after the place in the layout's order.
template <typename TCells>
auto Seek(TCells& cells, int col, int row) {
    // Gives the cell itself when it exists, else the position where it must be inserted, which may
    // be the end. A template, so that const and non-const callers each get their own kind of
    // iterator.
    return std::lower_bound(cells.begin(), cells.end(), std::pair{col, row},
                            [](const TClueCell& cell, const std::pair<int, int>& at) {
                                return ClueCellBefore(cell.Col, cell.Row, at.first, at.second);
                            });
}

}  // namespace

// In (column, row) offsets, rows growing downward. LeftThenDown from the clue at (4, 2) starts its
// answer at (3, 2) and runs down.
TArrowStep StepOf(TScanArrow arrow) {
    switch (arrow) {
    case TScanArrow::Right: return {1, 0, TSlotDirection::Across};
    case TScanArrow::Down: return {0, 1, TSlotDirection::Down};
    case TScanArrow::DownThenRight: return {0, 1, TSlotDirection::Across};
    case TScanArrow::UpThenRight: return {0, -1, TSlotDirection::Across};
    case TScanArrow::RightThenDown: return {1, 0, TSlotDirection::Down};
    case TScanArrow::LeftThenDown: return {-1, 0, TSlotDirection::Down};
    }
    // Reached only by a number cast to TScanArrow that names no arrow; it is treated as Right.
    return {1, 0, TSlotDirection::Across};
}

bool IsStraight(TScanArrow arrow) { return arrow == TScanArrow::Right || arrow == TScanArrow::Down; }

// Blocks that only touch do not overlap: columns 0 to 1 (Col 0, Width 2) and a block from column 2
// fail the second test, 2 < 2.
bool TPictureBlock::Overlaps(const TPictureBlock& other) const {
    return Col < other.Col + other.Width && other.Col < Col + Width && Row < other.Row + other.Height &&
           other.Row < Row + Height;
}

bool TPictureBlock::operator==(const TPictureBlock& other) const {
    // The negations compare presence only: one block with an image and one without are unequal.
    if (Col != other.Col || Row != other.Row || Width != other.Width || Height != other.Height ||
        ImageName != other.ImageName || !ImageBytes != !other.ImageBytes)
        return false;
    // Here both have an image or neither has. States that share the same bytes are equal by
    // pointer, which spares comparing a large image.
    return !ImageBytes || ImageBytes == other.ImageBytes || *ImageBytes == *other.ImageBytes;
}

// An empty answer passes, as one not written. The bytes are compared as unsigned because plain
// char may be signed, and these letters would then be negative.
bool IsScanAnswer(const std::string& answer) {
    return answer.size() <= kMaxScanAnswerBytes && std::all_of(answer.begin(), answer.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return (byte >= 0xC0 && byte <= 0xDF) || byte == 0xA8;
           });
}

bool FitsLimits(const TScanClue& clue) {
    return clue.Text.size() <= kMaxScanClueTextBytes && IsValidUtf8(clue.Text) && IsScanAnswer(clue.Answer);
}

// The length is left 0 and the place may lie outside the grid: LeftThenDown from column 0 gives
// column -1.
TSlot AnswerStart(int clueCol, int clueRow, TScanArrow arrow) {
    const TArrowStep step = StepOf(arrow);
    return {step.Direction, clueCol + step.Dx, clueRow + step.Dy, 0};
}

// The pointer goes into the vector, so it holds only until the clue cells next change.
const TClueCell* TScanwordLayout::ClueCellAt(int col, int row) const {
    const auto it = Seek(clueCells_, col, row);
    return it != clueCells_.end() && it->Col == col && it->Row == row ? &*it : nullptr;
}

const TPictureBlock* TScanwordLayout::PictureAt(int col, int row) const {
    for (const TPictureBlock& picture : pictures_)
        if (picture.Contains(col, row))
            return &picture;
    return nullptr;
}

// Pictures and clue cells also hold the block character, so they must be recognised before the
// text is looked at, or they would count as Empty. The place must lie in the grid.
TScanCellKind TScanwordLayout::KindOf(const TGridCells& cells, int col, int row) const {
    if (PictureAt(col, row))
        return TScanCellKind::Picture;
    if (ClueCellAt(col, row))
        return TScanCellKind::Clue;
    const std::string& text = cells.Cell(col, row);
    if (text.empty() || IsBlockCell(text))
        return TScanCellKind::Empty;
    return IsEmptyCell(text) ? TScanCellKind::Open : TScanCellKind::Letter;
}

bool TScanwordLayout::IsAnswerCell(const TGridCells& cells, int col, int row) const {
    // Tested before the cell is read, which lets AnswerRun step over the edge and stop there.
    if (!cells.Contains(col, row))
        return false;
    const TScanCellKind kind = KindOf(cells, col, row);
    return kind == TScanCellKind::Letter || kind == TScanCellKind::Open;
}

TSlot TScanwordLayout::AnswerRun(const TGridCells& cells, int clueCol, int clueRow, TScanArrow arrow) const {
    TSlot slot = AnswerStart(clueCol, clueRow, arrow);
    // Length is both the count so far and the offset of the next cell. With letters in columns 3
    // to 5 of a six-column grid, column 6 ends the run at length 3.
    while (IsAnswerCell(cells, slot.CellCol(slot.Length), slot.CellRow(slot.Length)))
        ++slot.Length;
    return slot;
}

bool TScanwordLayout::SetClueCell(TGridCells& cells, int col, int row, std::vector<TScanClue> clues) {
    // An empty list of clues is allowed and makes a clue cell still without a clue.
    if (!cells.Contains(col, row) || PictureAt(col, row) || clues.size() > kMaxCluesPerCell ||
        !std::all_of(clues.begin(), clues.end(), FitsLimits))
        return false;
    // The position found is also the place to insert, so the order holds without sorting.
    const auto it = Seek(clueCells_, col, row);
    if (it != clueCells_.end() && it->Col == col && it->Row == row)
        it->Clues = std::move(clues);
    else
        clueCells_.insert(it, TClueCell{col, row, std::move(clues)});
    cells.SetCell(col, row, BlockCell);
    return true;
}

bool TScanwordLayout::RemoveClueCell(TGridCells& cells, int col, int row) {
    const TClueCell* cell = ClueCellAt(col, row);
    if (!cell)
        return false;
    // Turns the pointer into an index, as erase needs an iterator.
    clueCells_.erase(clueCells_.begin() + (cell - clueCells_.data()));
    cells.SetCell(col, row, EmptyCell);
    return true;
}

bool TScanwordLayout::AddPicture(TGridCells& cells, TPictureBlock picture) {
    // Width and height are tested to be at least 1 before the corners, so the two corners inside
    // the grid put the whole rectangle inside.
    if (pictures_.size() >= kMaxPictureBlocks || picture.ImageName.size() > kMaxPictureNameBytes ||
        !IsValidUtf8(picture.ImageName) || (picture.ImageBytes && picture.ImageBytes->size() > kMaxEmbeddedImageBytes) ||
        picture.Width < 1 || picture.Height < 1 ||
        !cells.Contains(picture.Col, picture.Row) ||
        !cells.Contains(picture.Col + picture.Width - 1, picture.Row + picture.Height - 1))
        return false;
    for (const TPictureBlock& other : pictures_)
        if (other.Overlaps(picture))
            return false;
    // Clue cells under the picture go, since a cell can't be both; erase_if keeps the order of the
    // rest.
    std::erase_if(clueCells_, [&](const TClueCell& cell) { return picture.Contains(cell.Col, cell.Row); });
    for (int c = picture.Col; c < picture.Col + picture.Width; ++c)
        for (int r = picture.Row; r < picture.Row + picture.Height; ++r)
            cells.SetCell(c, r, BlockCell);
    pictures_.push_back(std::move(picture));
    return true;
}

bool TScanwordLayout::RemovePicture(TGridCells& cells, std::size_t index) {
    if (index >= pictures_.size())
        return false;
    // A reference into the vector: the cells must be blanked before the erase below.
    const TPictureBlock& picture = pictures_[index];
    for (int c = picture.Col; c < picture.Col + picture.Width; ++c)
        for (int r = picture.Row; r < picture.Row + picture.Height; ++r)
            cells.SetCell(c, r, EmptyCell);
    pictures_.erase(pictures_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// Changes only the layout; the grid's own cells are not touched here.
void TScanwordLayout::Follow(const TGridLineChange& change, int cols, int rows) {
    const auto inside = [&](int col, int row) { return col >= 0 && row >= 0 && col < cols && row < rows; };
    std::vector<TClueCell> moved;
    moved.reserve(clueCells_.size());
    // MapCell rewrites the column and row in place, so a kept cell already has its new position.
    for (TClueCell& cell : clueCells_)
        if (MapCell(change, cell.Col, cell.Row) && inside(cell.Col, cell.Row))
            moved.push_back(std::move(cell));
    // The mapping may change the order of the cells, and Seek needs them sorted.
    std::sort(moved.begin(), moved.end(),
              [](const TClueCell& a, const TClueCell& b) { return ClueCellBefore(a.Col, a.Row, b.Col, b.Row); });
    clueCells_ = std::move(moved);

    std::vector<TPictureBlock> kept;
    for (TPictureBlock& picture : pictures_) {
        // Start values that any surviving cell replaces, so left > right below means none
        // survived.
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (int c = picture.Col; c < picture.Col + picture.Width; ++c)
            for (int r = picture.Row; r < picture.Row + picture.Height; ++r) {
                // Copies, because MapCell changes its arguments and c and r drive the loops.
                int col = c, row = r;
                if (!MapCell(change, col, row) || !inside(col, row))
                    continue;
                left = std::min(left, col);
                top = std::min(top, row);
                right = std::max(right, col);
                bottom = std::max(bottom, row);
            }
        if (left > right)
            continue;
        // The new rectangle spans the surviving cells. If a picture in columns 3 to 5 loses column
        // 4 and column 5 moves to 4, it gets Col 3 and Width 2.
        picture.Col = left;
        picture.Row = top;
        picture.Width = right - left + 1;
        picture.Height = bottom - top + 1;
        kept.push_back(std::move(picture));
    }
    pictures_ = std::move(kept);
}

// Clue cells must come sorted by ClueCellBefore and without duplicates, or the binary search will
// miss cells.
void TScanwordLayout::Assign(std::vector<TClueCell> clueCells, std::vector<TPictureBlock> pictures) {
    clueCells_ = std::move(clueCells);
    pictures_ = std::move(pictures);
}
