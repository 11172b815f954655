#pragma once
// The crossword in ipuz, the open JSON format that crossword programs and solving apps read
// (version 2, kind crossword): dimensions, the puzzle with its numbers, 0 for an open cell and
// "#" for a block, the solution with each cell's letter ("#" for a block, null for a cell with
// no letter yet), and the clues "Across" and "Down" as [number, text] in number order, one for
// every slot (its text empty when it has no clue). The title is given by the caller (the
// details' own or the file's name); the other details that are set follow it.
#include <string>

#include "grid/GridCells.h"
#include "puzzle/PuzzleDetails.h"
#include "puzzle/PuzzleView.h"

// The "origin" the export writes, by which the import knows a file of ours: its title is the
// name of the file it was exported from, which Lexigrid keeps as the file's own name.
inline constexpr const char* kIpuzOrigin = "Lexigrid";

std::string IpuzImage(const TGridCells& cells, const TPuzzleView& view, const std::string& titleUtf8,
                      const TPuzzleDetails& details = {});

// The opening of an ipuz object that every kind shares: "{", version, the kind, origin, title,
// the details that are set, dimensions, the block "#" and the empty 0, each line ending in ",".
std::string IpuzOpening(const std::string& kindUrl, const std::string& titleUtf8, const TPuzzleDetails& details,
                        int cols, int rows);

// The text as a JSON string literal, quotes included; control characters escaped.
std::string JsonString(const std::string& utf8);
