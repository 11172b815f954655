#pragma once
// The сканворд's layout: what a cell is beyond its letter. The cells themselves stay in the
// crossword's TGridCells, so a reader of the grid alone sees a crossword: a letter cell holds
// its letter (or the blank while it has none), and every clue cell and picture cell holds the
// block character. The layout says which block cells are clue cells (with their one or two
// clues, each with its arrow to its answer's first letter) and which rectangles are picture
// blocks (with an image embedded in the file or referenced by its file name).
//
// Answers run right or down only. An arrow leads from its clue cell to the answer's first
// cell: straight to the neighbour on the right or below, or bent (the clue stands above or
// below the first letter and the answer runs right; or beside it and the answer runs down).
//
// Clue texts are UTF-8, as the classic clues; an answer written with a clue is cp1251
// capitals (what the filler or the author chose, checked against the letters by the checker).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "grid/GridLineChange.h"
#include "grid/SlotFinder.h"

// Limits that keep a layout, and so its file section, bounded.
inline constexpr std::size_t kMaxCluesPerCell = 3;  // two make a full cell; three is a fault the checker names
inline constexpr std::size_t kMaxPictureBlocks = 8;
inline constexpr std::size_t kMaxPictureNameBytes = 4096;
inline constexpr std::size_t kMaxEmbeddedImageBytes = 2u << 20;
// A clue printed in a cell is a few short lines; the limit leaves room for any of them.
inline constexpr std::size_t kMaxScanClueTextBytes = 256;
inline constexpr std::size_t kMaxScanAnswerBytes = 150;  // the longest run of a grid

// Where the arrow leaves the clue cell and which way the answer runs from its first cell.
enum class TScanArrow : unsigned char {
    Right = 0,          // straight: first letter on the right, answer across
    Down = 1,           // straight: first letter below, answer down
    DownThenRight = 2,  // bent: first letter below the clue, answer across
    UpThenRight = 3,    // bent: first letter above the clue, answer across
    RightThenDown = 4,  // bent: first letter on the right of the clue, answer down
    LeftThenDown = 5,   // bent: first letter on the left of the clue, answer down
};
inline constexpr int kScanArrowCount = 6;

// The arrow's first cell as an offset from the clue cell, and the answer's direction.
struct TArrowStep {
    int Dx = 0;
    int Dy = 0;
    TSlotDirection Direction = TSlotDirection::Across;
};
TArrowStep StepOf(TScanArrow arrow);
bool IsStraight(TScanArrow arrow);

struct TScanClue {
    TScanArrow Arrow = TScanArrow::Right;
    std::string Text;    // UTF-8; empty while not written
    std::string Answer;  // cp1251 capitals; empty when the letters alone tell the answer

    bool operator==(const TScanClue&) const = default;
};

// A clue cell: its clues from the top (one fills the cell, two split it by a line).
struct TClueCell {
    int Col = 0;
    int Row = 0;
    std::vector<TScanClue> Clues;

    bool operator==(const TClueCell&) const = default;
};

struct TPictureBlock {
    int Col = 0;
    int Row = 0;
    int Width = 1;
    int Height = 1;
    // The image file's name (UTF-8): the file it refers to, or the name the embedded image had.
    std::string ImageName;
    // The embedded image's bytes, shared because the history keeps every state of the layout;
    // null when the image is referenced by name (or there is none yet).
    std::shared_ptr<const std::string> ImageBytes;

    bool Contains(int col, int row) const {
        return col >= Col && row >= Row && col < Col + Width && row < Row + Height;
    }
    bool Overlaps(const TPictureBlock& other) const;
    // Same place, name and image bytes (by content).
    bool operator==(const TPictureBlock& other) const;
};

enum class TScanCellKind {
    Letter,   // holds a letter
    Open,     // a letter cell still without its letter: the blank
    Clue,
    Picture,
    Empty,    // a block that is neither clue nor picture: an empty panel of a bad grid
};

// Whether a text can stand as a clue's answer: at most kMaxScanAnswerBytes cp1251 capitals
// (Ё among them).
bool IsScanAnswer(const std::string& answer);
// Whether a clue fits the file's limits: its text valid UTF-8 of at most kMaxScanClueTextBytes, its
// answer as above.
bool FitsLimits(const TScanClue& clue);

// The first cell of a clue's answer and its direction; the caller checks it against the grid.
TSlot AnswerStart(int clueCol, int clueRow, TScanArrow arrow);

class TScanwordLayout {
public:
    // Clue cells in column-major order of their place; pictures in the order they were added.
    const std::vector<TClueCell>& ClueCells() const { return clueCells_; }
    const std::vector<TPictureBlock>& Pictures() const { return pictures_; }

    const TClueCell* ClueCellAt(int col, int row) const;
    const TPictureBlock* PictureAt(int col, int row) const;
    TScanCellKind KindOf(const TGridCells& cells, int col, int row) const;
    // A letter cell with or without its letter: what an answer runs through.
    bool IsAnswerCell(const TGridCells& cells, int col, int row) const;

    // The answer run from the clue's arrow: the letter cells from its first cell on, in its
    // direction, up to the next other cell or the edge. Length 0 when the first cell is no
    // letter cell.
    TSlot AnswerRun(const TGridCells& cells, int clueCol, int clueRow, TScanArrow arrow) const;

    // Makes the cell a clue cell with these clues (at most kMaxCluesPerCell), replacing what it
    // held, and puts the block character in it. False, nothing changed, outside the grid, in
    // a picture block, with too many clues, or with a clue beyond the limits (FitsLimits).
    bool SetClueCell(TGridCells& cells, int col, int row, std::vector<TScanClue> clues);
    // The clue cell becomes a blank letter cell; false when it is no clue cell.
    bool RemoveClueCell(TGridCells& cells, int col, int row);
    // Adds a picture block; its cells become block cells and clue cells inside it go. False,
    // nothing changed, when it leaves the grid, overlaps another picture, its name or image
    // is beyond kMaxPictureNameBytes or kMaxEmbeddedImageBytes, or the layout already holds
    // kMaxPictureBlocks.
    bool AddPicture(TGridCells& cells, TPictureBlock picture);
    // The picture's cells become blank letter cells; false for an index outside.
    bool RemovePicture(TGridCells& cells, std::size_t index);

    // Moves clue cells and pictures with their cells after a shape command, in a grid that
    // now has cols x rows cells: a clue cell whose cell is gone goes; a picture keeps the
    // rectangle its remaining cells span, and goes with its last cell.
    void Follow(const TGridLineChange& change, int cols, int rows);

    // Replaces everything (a file's section or an undo step's state), unchecked: the readers
    // check places, order and limits before they call it.
    void Assign(std::vector<TClueCell> clueCells, std::vector<TPictureBlock> pictures);

    bool operator==(const TScanwordLayout&) const = default;

private:
    std::vector<TClueCell> clueCells_;
    std::vector<TPictureBlock> pictures_;
};

// Whether a comes before b in the layout's order of clue cells (column, then row).
inline bool ClueCellBefore(int colA, int rowA, int colB, int rowB) {
    return colA != colB ? colA < colB : rowA < rowB;
}
