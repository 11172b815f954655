/*
 * Rasterises SVG resources for a given pixel ratio. Toolbar and about pictures go through
 * RenderPicture, while ApplicationIcon gives the SVG to QIcon itself, so both paths call
 * EnsureResources before naming a resource.
 */
#include "resources/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cmath>

// The resources live in a static library; registering them by hand keeps them linked in.
// (Outside any namespace, as the registration macro requires.)
static void EnsureResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(lexigrid);
        return true;
    }();
    (void)registered;
}

namespace {

// Base names under :/toolbar/, in toolbar order. Fewer names than ToolPictureCount would still
// compile and leave null pointers at the end, so change both together.
constexpr std::array<const char*, ToolPictureCount> ToolPictureFiles{
    "new", "open", "save", "delete", "cut", "copy", "paste", "undo", "redo", "find", "books"};

} // namespace

QPixmap RenderPicture(const QString& resource, QSize logical, qreal dpr) {
    EnsureResources();
    // Written as a negation so that NaN falls back to 1 as well as zero and negative ratios.
    if (!(dpr > 0))
        dpr = 1;
    // Rounded up: 22 x 20 at 1.25 is 27.5 x 25 and becomes 28 x 25.
    const QSize device(static_cast<int>(std::ceil(logical.width() * dpr)),
                       static_cast<int>(std::ceil(logical.height() * dpr)));
    QPixmap picture(device);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    // Set after painting, because the target rectangle above is in device pixels.
    picture.setDevicePixelRatio(dpr);
    return picture;
}

QList<QPixmap> ToolbarPictures(qreal dpr) {
    QList<QPixmap> pictures;
    for (const char* name : ToolPictureFiles)
        pictures.append(RenderPicture(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(name)),
                                      ToolPictureSize, dpr));
    return pictures;
}

QPixmap AboutGridPicture(QSize logical, qreal dpr) {
    return RenderPicture(QStringLiteral(":/pictures/grid.svg"), logical, dpr);
}

QIcon ApplicationIcon() {
    EnsureResources();
    return QIcon(QStringLiteral(":/lexigrid.svg"));
}
