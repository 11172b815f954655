/*
 * Turns the words after --export into one result in a single left-to-right pass. It starts from
 * the caller's settings, lets an option overwrite its own part, and collects words that are not
 * options as names. The first bad word ends the pass with a message in error and no result.
 */
#include "app/ExportArguments.h"

namespace {

// An unparsed value counts as out of range, so a caller may dereference the optional once this has
// returned true; both bounds are included.
bool InRange(std::optional<double> value, double low, double high) { return value && *value >= low && *value <= high; }

std::string Range(double low, double high) {
    char text[64];
    std::snprintf(text, sizeof text, "%g to %g", low, high);
    return text;
}

}  // namespace

std::optional<TExportArguments> ParseExportArguments(const std::vector<std::string>& args,
                                                     const TPageSettings& settings, std::string& error) {
    TExportArguments out;
    out.Settings = settings;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option whose branch below reads value has to be listed here too, otherwise it would
        // get an empty string and its argument would be taken as the next word.
        const bool takesValue = arg == "--paper" || arg == "--cell" || arg == "--font" || arg == "--size" ||
                                arg == "--columns" || arg == "--svg";
        if (takesValue && i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Stepping i here consumes the value whatever it looks like: "--font --lines" names the
        // typeface "--lines".
        const std::string value = takesValue ? args[++i] : std::string();
        if (arg == "--force") {
            out.Force = true;
        } else if (arg == "--lines") {
            out.Settings.Clues = TClueSetting::OnePerLine;
        } else if (arg == "--paper") {
            const auto paper = WithPaper(out.Settings, value);
            if (!paper) {
                error = "--paper is A4, A5 or WIDTHxHEIGHT in millimetres, each " + Range(kMinPaperMm, kMaxPaperMm);
                return std::nullopt;
            }
            out.Settings = *paper;
        } else if (arg == "--cell") {
            const auto cell = ParseMillimetres(value);
            // "auto" bypasses the range test; for other words passing it also proves that cell
            // holds a number, which the dereference below relies on.
            if (value != "auto" && !InRange(cell, kMinCellMm, kMaxCellMm)) {
                error = "--cell is auto or millimetres from " + Range(kMinCellMm, kMaxCellMm);
                return std::nullopt;
            }
            out.Settings.CellMm = value == "auto" ? 0 : *cell;
        } else if (arg == "--font") {
            if (value.find_first_not_of(' ') == std::string::npos) {
                error = "--font needs a typeface's name";
                return std::nullopt;
            }
            out.Settings.Font = value;
        } else if (arg == "--size") {
            const auto points = ParseMillimetres(value);
            if (!InRange(points, kMinFontPoints, kMaxFontPoints)) {
                error = "--size is points from " + Range(kMinFontPoints, kMaxFontPoints);
                return std::nullopt;
            }
            out.Settings.FontPoints = *points;
        } else if (arg == "--columns") {
            if (value != "1" && value != "2") {
                error = "--columns is 1 or 2";
                return std::nullopt;
            }
            out.Settings.Columns = value == "1" ? 1 : 2;
        } else if (arg == "--svg") {
            if (value == "clues")
                out.Svg = TSvgContent::Clues;
            else if (value == "grid")
                out.Svg = TSvgContent::Grid;
            else if (value == "filled")
                out.Svg = TSvgContent::Filled;
            else {
                error = "--svg is clues, grid or filled";
                return std::nullopt;
            }
        } else if (arg.starts_with("--")) {
            error = "unknown option " + arg;
            return std::nullopt;
        } else {
            names.push_back(arg);
        }
    }
    // Counted after the loop because options may stand before, between or after the names: "a.pdf
    // --force b.crf" gives Out a.pdf and Source b.crf.
    if (names.size() != 2) {
        error = kExportUsage;
        return std::nullopt;
    }
    out.Out = names[0];
    out.Source = names[1];
    out.Settings = BoundedSettings(out.Settings);
    return out;
}
