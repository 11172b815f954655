#pragma once
// Stand-in for the toolkit's string grid: a scrolling grid of text cells (cp1251) with no
// fixed rows or columns and no grid lines of its own. Every visible cell is painted by the
// owner through OnDrawCell. The grid keeps the cells, the current cell and the range
// selection (TGridCells) and does its own cursor movement: arrows, Shift with arrows, Page
// Up/Down, Home/End, mouse click and drag, all bounded by the grid.
//
// Keys reach the owner as the toolkit delivers them: first OnKeyDown with a virtual key code
// (basics/KeyCodes.h) that the handler may set to 0 to stop the grid from acting on it,
// then OnKeyPress with the typed character as a cp1251 byte, whatever the keyboard layout.
// Keys pressed with Alt belong to the menus and reach neither handler.
// Mouse positions are in the grid's own coordinates.
#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "basics/CellChanges.h"
#include "basics/GridCells.h"
#include "platform/CanvasText.h"

class QMenu;

class TStringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    // Cells, column-major like the crossword; coordinates outside the grid read an empty
    // text and write nothing.
    const std::string& Cell(int col, int row) const { return cells_.Cell(col, row); }
    void SetCell(int col, int row, const std::string& text);
    const TGridCells& Cells() const { return cells_; }
    // Runs a change on the cell model, then keeps the cursor visible and repaints the cells
    // whose text or selection it changed (all of them when it changed the counts).
    template <class Change>
    void Edit(Change&& change) {
        const TGridCells before = cells_;
        change(cells_);
        CellsChanged(before);
    }
    // Repaints only these cells, those in view; listed row by row, they make the cheapest region.
    void RepaintCells(const std::vector<TCellPlace>& cells);

    int ColCount() const { return cells_.ColCount(); }
    int RowCount() const { return cells_.RowCount(); }
    void SetColCount(int cols);  // below 1 gives 1
    void SetRowCount(int rows);
    void CopyColumn(int from, int to);
    void CopyRow(int from, int to);

    int Col() const { return cells_.Col(); }
    int Row() const { return cells_.Row(); }
    void SetCol(int col);  // the selection collapses onto the new current cell
    void SetRow(int row);
    TGridRect Selection() const { return cells_.Selection(); }
    void SetSelection(const TGridRect& rect);  // unchecked; (-1,-1,-1,-1) selects nothing

    int DefaultColWidth() const { return colWidth_; }
    int DefaultRowHeight() const { return rowHeight_; }
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);

    // The cell under a point of the grid, or -1 for both outside the cells.
    void MouseToCell(const QPoint& pos, int& col, int& row) const;
    // The cell's rectangle in the grid's coordinates at the present scroll position.
    QRect CellRect(int col, int row) const;
    int LeftCol() const;
    int TopRow() const;

    // The canvas font the owner draws the letters with, and its colour as a settings value
    // (basics/ColorValue.h).
    QFont& CanvasFont() { return canvasFont_; }
    std::int32_t CanvasFontColor() const { return canvasFontColor_; }
    void SetCanvasFontColor(std::int32_t color) { canvasFontColor_ = color; }
    // Text width and text output for the owner drawing, each character laid out once per font.
    TCanvasText& CanvasText() { return canvasText_; }

    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    // The grid's own background, shown beyond the last column and row.
    void SetColor(const QColor& color);
    void Repaint();

    std::function<void(QPainter& canvas, int col, int row, const QRect& rect, bool selected)>
        OnDrawCell;
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(char& key)> OnKeyPress;
    std::function<void(const QPoint& pos)> OnMouseMove;
    std::function<void()> OnDblClick;
    // After the cells' texts or counts changed, through any of the calls above; the grid has
    // repainted what it changed, and the owner repaints what it draws from the cells.
    std::function<void()> OnCellsChanged;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void CellsChanged(const TGridCells& before);
    void NotifyCellsChanged();
    // Moves the cursor (extending the selection with Shift), keeps it inside and visible.
    void MoveCursor(int col, int row, bool extend);
    bool NavigateKey(int key, Qt::KeyboardModifiers mods);
    void MakeVisible(int col, int row);
    void UpdateScrollBars();
    int VisibleCols() const;  // whole columns that fit the viewport, at least 1
    int VisibleRows() const;
    void CellAt(const QPoint& pos, int& col, int& row, bool clamp) const;
    // Owner-draws the cells of the region, each once, row by row and left to right.
    void PaintCells(QPainter& canvas, const QRegion& exposed);

    // The cells of a region of many rectangles (scattered cells, as a renumbering repaints)
    // are painted here first, with no clip, and then copied through the region at once: under
    // a clip of thousands of rectangles each cell would cost many times its own painting.
    QImage sheet_;

    TGridCells cells_;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    QFont canvasFont_;
    std::int32_t canvasFontColor_ = 0;
    TCanvasText canvasText_;
    QMenu* popupMenu_ = nullptr;
    QColor color_{Qt::white};
    bool dragging_ = false;
};
