#pragma once
// The arguments of `lexigrid --export`: [--force] and the page options, then OUT and FILE.
//   --paper A4|A5|WxH   the paper, WxH in millimetres ("148x210")
//   --cell MM           the cell side in millimetres; "auto" as large as fits
//   --font NAME         the typeface;  --size PT  the clues' size in points
//   --columns 1|2       the clue lists' columns
//   --lines             one clue a line instead of run-on paragraphs
//   --svg clues|grid|filled   what an .svg holds: the drawing with the lists (the default),
//                       the empty grid alone, or the filled grid
// Options not given keep the settings passed in (those of Lexigrid.ini).
#include <optional>
#include <string>
#include <vector>

#include "printing/PageSettings.h"

enum class TSvgContent { Clues, Grid, Filled };

struct TExportArguments {
    bool Force = false;
    TPageSettings Settings;
    TSvgContent Svg = TSvgContent::Clues;
    std::string Out;
    std::string Source;
};

// The arguments after "--export"; none with the reason in `error` for a bad one.
std::optional<TExportArguments> ParseExportArguments(const std::vector<std::string>& args,
                                                     const TPageSettings& settings, std::string& error);

inline constexpr const char* kExportUsage =
    "usage: lexigrid --export [--force] [--paper A4|A5|WxH] [--cell MM|auto] [--font NAME] [--size PT] "
    "[--columns 1|2] [--lines] [--svg clues|grid|filled] OUT.{pdf,svg,ipuz,txt,html} FILE.crf|FILE.ipuz";
