/*
 * Resolves a page's paper size in millimetres, bounds its settings and converts the paper choice
 * from and to text. WithPaper reads a named size or a width and height, each through
 * ParseMillimetres, and PaperName writes the choice back. Settings are passed by value or const
 * reference, so the caller's copy changes only when it takes the result.
 */
#include "printing/PageSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

double PaperWidthMm(const TPageSettings& settings) {
    switch (settings.Paper) {
    case TPaper::A4: return 210;
    case TPaper::A5: return 148;
    case TPaper::Custom: return settings.WidthMm;
    }
    return 210;
}

double PaperHeightMm(const TPageSettings& settings) {
    switch (settings.Paper) {
    case TPaper::A4: return 297;
    case TPaper::A5: return 210;
    case TPaper::Custom: return settings.HeightMm;
    }
    return 297;
}

namespace {

// Finiteness is tested first because a NaN would pass through std::clamp unchanged; an infinity
// also takes the fallback, not the nearer limit.
double Within(double value, double low, double high, double fallback) {
    if (!std::isfinite(value))
        return fallback;
    return std::clamp(value, low, high);
}

}  // namespace

TPageSettings BoundedSettings(TPageSettings settings) {
    const TPageSettings defaults;
    settings.WidthMm = Within(settings.WidthMm, kMinPaperMm, kMaxPaperMm, defaults.WidthMm);
    settings.HeightMm = Within(settings.HeightMm, kMinPaperMm, kMaxPaperMm, defaults.HeightMm);
    // Zero is a value of its own and must not be raised to kMinCellMm; a negative size is.
    settings.CellMm = settings.CellMm == 0 ? 0 : Within(settings.CellMm, kMinCellMm, kMaxCellMm, 0);
    settings.FontPoints = Within(settings.FontPoints, kMinFontPoints, kMaxFontPoints, defaults.FontPoints);
    settings.Columns = std::clamp(settings.Columns, 1, 2);
    if (settings.Font.find_first_not_of(' ') == std::string::npos || settings.Font.size() > 200)
        settings.Font = defaults.Font;
    return settings;
}

// Accepts a comma or a point, so "29,7" gives 29.7; signs, exponents and spaces are refused.
std::optional<double> ParseMillimetres(std::string_view text) {
    std::string normal(text);
    std::replace(normal.begin(), normal.end(), ',', '.');
    if (normal.empty() || normal.size() > 12 || normal.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(normal.begin(), normal.end(), '.') > 1 || normal == ".")
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error != std::errc() || end != normal.data() + normal.size())
        return std::nullopt;
    return value;
}

std::optional<TPageSettings> WithPaper(TPageSettings settings, std::string_view paper) {
    if (paper == "A4" || paper == "a4") {
        settings.Paper = TPaper::A4;
        return settings;
    }
    if (paper == "A5" || paper == "a5") {
        settings.Paper = TPaper::A5;
        return settings;
    }
    // Splitting at the first x leaves "150x2" as the height of "100x150x2", which ParseMillimetres
    // refuses.
    const std::size_t x = paper.find_first_of("xX");
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = ParseMillimetres(paper.substr(0, x));
    const auto height = ParseMillimetres(paper.substr(x + 1));
    // A size out of range is refused here, whereas BoundedSettings clamps it.
    if (!width || !height || *width < kMinPaperMm || *height < kMinPaperMm || *width > kMaxPaperMm ||
        *height > kMaxPaperMm)
        return std::nullopt;
    settings.Paper = TPaper::Custom;
    settings.WidthMm = *width;
    settings.HeightMm = *height;
    return settings;
}

std::string PaperName(const TPageSettings& settings) {
    switch (settings.Paper) {
    case TPaper::A4: return "A4";
    case TPaper::A5: return "A5";
    case TPaper::Custom: break;
    }
    char text[64];
    // %g drops trailing zeros: 148.5 by 210 gives "148.5x210".
    std::snprintf(text, sizeof text, "%gx%g", settings.WidthMm, settings.HeightMm);
    return text;
}
