#pragma once
// Sets paragraphs of weighted text (puzzle/ClueParagraphs.h) in columns down an area, one
// column after another and, on a paged device, onto further pages when the last column is
// full; a paragraph may break between columns and pages. Without a painter it only measures:
// where the text would end and on how many pages.
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QTextLayout>

#include <memory>
#include <vector>

#include "puzzle/ClueParagraphs.h"

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

class TParagraphFlow {
public:
    // `area` is the room on the first page from `top`; later pages take the area from its top
    // to `laterBottom`. Without `paged` the columns never end (the area's bottom is ignored).
    TParagraphFlow(QPaintDevice& device, QPainter* painter, QPagedPaintDevice* paged, const QRectF& area,
                   qreal laterBottom, int columns, const QFont& font);
    ~TParagraphFlow();

    // Sets the paragraph after the last one, `spaceBefore` lower (none at a column's top).
    void Add(const TParagraph& paragraph, qreal spaceBefore);
    // From now on sets nothing past the first page: enough to tell whether the text fits it,
    // however long the text.
    void StopAfterFirstPage() { firstPageOnly_ = true; }
    // Paints what was set (nothing without a painter), turning pages as needed.
    void Finish();

    qreal Bottom() const { return lowest_; }   // the lowest point reached on the last page
    int Pages() const { return page_ + 1; }    // pages the text reached
    qreal LineHeight() const;

private:
    void NextColumn();

    QPaintDevice& device_;
    QPainter* painter_;
    QPagedPaintDevice* paged_;
    QRectF area_;
    qreal laterBottom_;
    int columns_;
    QFont font_;
    qreal width_ = 0;
    qreal gap_ = 0;
    qreal top_ = 0;
    qreal bottom_ = 0;
    qreal y_ = 0;
    qreal lowest_ = 0;
    int column_ = 0;
    int page_ = 0;
    bool firstPageOnly_ = false;
    struct TPlaced {
        int Page;
        QTextLine Line;
    };
    std::vector<std::unique_ptr<QTextLayout>> layouts_;
    std::vector<TPlaced> placed_;
};
