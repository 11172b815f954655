#include "printing/ClueTextMeasure.h"

#include <QFontInfo>
#include <QFontMetricsF>

namespace {

constexpr int kReferencePixels = 1000;  // one em at the reference size
// Clue lines stand closer than body text: magazines set them solid, with little leading.
constexpr double kLineStepShare = 0.9;  // of the face's ascent and descent

}  // namespace

QString ClueCellTypeface() { return QStringLiteral("Liberation Sans Narrow"); }

QFont ClueCellFont(double points, double unitsPerPoint, double dpi) {
    QFont font(ClueCellTypeface());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);  // the measure adds advances without kerning; the painter must too
    // The size in device points that spans points * unitsPerPoint units of the device.
    font.setPointSizeF(points * unitsPerPoint * 72.0 / dpi);
    return font;
}

namespace {

QFont ReferenceFont() {
    QFont font(ClueCellTypeface());
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setPixelSize(kReferencePixels);
    return font;
}

}  // namespace

TQtClueMeasure::TQtClueMeasure(double unitsPerPoint)
    : font_(ReferenceFont()), metrics_(font_), unitsPerPoint_(unitsPerPoint) {
    stepEm_ = (metrics_.ascent() + metrics_.descent()) * kLineStepShare / kReferencePixels;
    baselineEm_ = (stepEm_ + (metrics_.ascent() - metrics_.descent()) / kReferencePixels) / 2;
}

double TQtClueMeasure::Width(std::string_view utf8, double points) const {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return metrics_.horizontalAdvance(text) / kReferencePixels * points * unitsPerPoint_;
}

double TQtClueMeasure::LineStep(double points) const { return stepEm_ * points * unitsPerPoint_; }

double TQtClueMeasure::Baseline(double points) const { return baselineEm_ * points * unitsPerPoint_; }

QString TQtClueMeasure::ResolvedFamily() const { return QFontInfo(font_).family(); }
