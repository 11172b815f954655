#pragma once
// The typeface of a сканворд's clues and how wide its text runs, for FitClueText: a narrow
// sans serif with Cyrillic (Liberation Sans Narrow, of the fonts the program installs), as
// magazines set clues in a narrow face. It is measured once at a large reference size with
// hinting off, so widths scale exactly with the type size and come out the same on paper,
// in an SVG and on the screen; the unit is the caller's, given as its units per point.
#include <QFont>
#include <QFontMetricsF>

#include "puzzle/ScanwordClueFit.h"

// The family of every clue printed in a cell.
QString ClueCellTypeface();

// The clue typeface at a size of `points`, as it must be set on a device of `dpi` dots per
// inch that is painted in units of `unitsPerPoint`.
QFont ClueCellFont(double points, double unitsPerPoint, double dpi);

class TQtClueMeasure : public TClueTextMeasure {
public:
    explicit TQtClueMeasure(double unitsPerPoint);
    double Width(std::string_view utf8, double points) const override;
    double LineStep(double points) const override;
    // From a line's top to its baseline at this size: the face centred on its line's step.
    double Baseline(double points) const;
    // The family the system gave for the typeface (the tests check it is the one asked for).
    QString ResolvedFamily() const;

private:
    QFont font_;
    QFontMetricsF metrics_;
    double unitsPerPoint_;
    double baselineEm_ = 0;
    double stepEm_ = 0;
};
