#include "puzzle/ScanwordArrowShape.h"

#include <algorithm>

namespace {

constexpr double kHeadLength = 0.13;  // from base to tip
constexpr double kHeadHalf = 0.075;   // half the base
constexpr double kStemIn = 0.2;       // how far a bent arrow's stem comes into the letter's cell
constexpr double kStemTurn = 0.1;     // the stem's run after its turn, before the head
constexpr double kBentSide = 0.22;    // where a stem coming in from above or below stands across

// A head with its base centred on `base`, pointing along (dx, dy) (a unit step).
std::array<TShapePoint, 3> HeadAt(TShapePoint base, double dx, double dy) {
    const double px = -dy;  // across the direction
    const double py = dx;
    return {TShapePoint{base.X + px * kHeadHalf, base.Y + py * kHeadHalf},
            TShapePoint{base.X - px * kHeadHalf, base.Y - py * kHeadHalf},
            TShapePoint{base.X + dx * kHeadLength, base.Y + dy * kHeadLength}};
}

// A bent arrow: in through `edge` along (inX, inY), then along (outX, outY).
TArrowShape Bent(TShapePoint edge, double inX, double inY, double outX, double outY) {
    const TShapePoint turn{edge.X + inX * kStemIn, edge.Y + inY * kStemIn};
    const TShapePoint base{turn.X + outX * kStemTurn, turn.Y + outY * kStemTurn};
    return {{edge, turn, base}, HeadAt(base, outX, outY)};
}

}  // namespace

TClueBand ClueBandOf(std::size_t index, std::size_t count) {
    if (count <= 1)
        return {0, 1};
    const double height = 1.0 / static_cast<double>(count);
    return {height * static_cast<double>(std::min(index, count - 1)), height};
}

TArrowShape ArrowShapeOf(TScanArrow arrow, std::size_t index, std::size_t count) {
    const TClueBand band = ClueBandOf(index, count);
    const double level = band.Top + band.Height / 2;
    switch (arrow) {
    case TScanArrow::Right:
        return {{}, HeadAt({1, level}, 1, 0)};
    case TScanArrow::Down:
        return {{}, HeadAt({0.5, 1}, 0, 1)};
    case TScanArrow::DownThenRight:
        return Bent({kBentSide, 1}, 0, 1, 1, 0);
    case TScanArrow::UpThenRight:
        return Bent({kBentSide, 0}, 0, -1, 1, 0);
    case TScanArrow::RightThenDown:
        return Bent({1, level}, 1, 0, 0, 1);
    case TScanArrow::LeftThenDown:
        return Bent({0, level}, -1, 0, 0, 1);
    }
    return {{}, HeadAt({1, level}, 1, 0)};
}
