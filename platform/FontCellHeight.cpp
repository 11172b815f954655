#include "platform/FontCellHeight.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// The proportional guess is off by a pixel size or so; a few steps either way reach the fit.
constexpr int MaxSteps = 8;

// Unrounded: whole-pixel ascents and descents would each round down by up to half a pixel,
// and a descender would pass the cell they describe.
qreal CellHeightAt(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).height();
}

}  // namespace

void SetFontCellHeight(QFont& font, int height) {
    const int target = std::max(height, 1);
    const qreal atTarget = std::max(CellHeightAt(font, target), qreal(1));
    int size = std::max(static_cast<int>(std::floor(target * target / atTarget)), 1);
    for (int step = 0; step < MaxSteps && size > 1 && CellHeightAt(font, size) > target; ++step)
        --size;
    for (int step = 0; step < MaxSteps && CellHeightAt(font, size + 1) <= target; ++step)
        ++size;
    font.setPixelSize(size);
}
