#pragma once
// Stand-in for the toolkit's string grid: a scrolling grid of text cells (cp1251) with no
// fixed rows or columns and no grid lines of its own. Every visible cell is painted by the
// owner through OnDrawCell. The grid shows cells it does not own (the owner's document, seen
// through a TGridSource) and turns the user's cursor gestures into moves of that source's
// current cell and selection: arrows, Shift with arrows, Page Up/Down, Home/End, mouse click
// and drag, all bounded by the grid. The owner changes the cells and calls CellsChanged.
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

#include "grid/CellChanges.h"
#include "grid/GridCells.h"
#include "platform/CanvasText.h"

class QMenu;

// The cells a grid shows, with their current cell and selection, and where the grid's cursor
// gestures go.
class TGridSource {
public:
    virtual ~TGridSource() = default;
    virtual const TGridCells& Cells() const = 0;
    virtual void MoveCurrent(int col, int row, bool extend) = 0;
    virtual void SetSelection(const TGridRect& rect) = 0;
};

class TStringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The source must outlive the grid.
    explicit TStringGrid(TGridSource& source, QWidget* parent = nullptr);

    // Cells, column-major like the crossword; coordinates outside the grid read an empty text.
    const std::string& Cell(int col, int row) const { return Cells().Cell(col, row); }
    const TGridCells& Cells() const { return source_.Cells(); }
    // The source's cells changed: fits the scroll range, keeps the cursor visible, and
    // repaints the cells whose text or selection changed since the grid last showed them (all
    // of them when the counts changed).
    void CellsChanged();
    // Repaints only these cells, those in view; listed row by row, they make the cheapest region.
    void RepaintCells(const std::vector<TCellPlace>& cells);

    int ColCount() const { return Cells().ColCount(); }
    int RowCount() const { return Cells().RowCount(); }

    int Col() const { return Cells().Col(); }
    int Row() const { return Cells().Row(); }
    TGridRect Selection() const { return Cells().Selection(); }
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

    // Paints one cell. The canvas comes in the canvas font and otherwise as the cell before
    // left it: the handler sets every other painter state it uses, and leaves the font as
    // it found it.
    std::function<void(QPainter& canvas, int col, int row, const QRect& rect, bool selected)>
        OnDrawCell;
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(char& key)> OnKeyPress;
    std::function<void(const QPoint& pos)> OnMouseMove;
    std::function<void()> OnDblClick;
    // After CellsChanged (or a cursor gesture) has repainted what changed in the cells; the
    // owner repaints what it draws from them besides.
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
    // Copies the region from the sheet into the target image, whose pixel `offset` is the
    // viewport's (0, 0); the region lies inside both.
    void CopySheet(QImage& target, const QPoint& offset, const QRegion& exposed) const;

    // The cells of a region of many rectangles (scattered cells, as a renumbering repaints)
    // are painted here first, with no clip, and then copied rectangle by rectangle: under a
    // clip of thousands of rectangles each cell would cost many times its own painting.
    QImage sheet_;

    TGridSource& source_;
    // The cells as the grid last showed them, to tell which cells a change repaints.
    TGridCells lastShown_;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    QFont canvasFont_;
    std::int32_t canvasFontColor_ = 0;
    TCanvasText canvasText_;
    QMenu* popupMenu_ = nullptr;
    QColor color_{Qt::white};
    bool dragging_ = false;
};
