#pragma once
// A сканворд in ipuz, the arrowword form: kind "http://ipuz.org/crossword/arrowword#1" with
// "clueplacement": "blocks"; the grids as for a crossword (a clue cell and a picture block are
// blocks, "#"; a letter cell 0 in the puzzle and its letter, or null, in the solution); one
// clue list "Clues" in which each clue carries its clue cell's "location" [column, row],
// counted from 1 as every ipuz place, and its "answer" when the author wrote one; the two
// clues of a split cell follow each other, the upper first. ipuz names no arrows, split cells
// or pictures, so they go in the extension key "lexigrid:scanword":
//   {"version": 1, "arrows": [one name per clue of "Clues", in its order: "right", "down",
//    "down-right", "up-right", "right-down", "left-down"], "empty": [[column, row], ...] for clue
//    cells without a clue, "pictures": [{"location": [column, row], "width": w, "height": h,
//    "name": the image file's name, "image": the embedded image in base64, absent when the image
//    is only referenced by its name}]}.
// Another program's arrowword has no such key: each clue's arrow is then the first that leads
// to a run of two letters or more not claimed by another clue (of the list's direction when
// the list is "Across" or "Down", and matching the clue's answer when it gives one).
#include <cstddef>
#include <functional>
#include <string>

#include "grid/GridCells.h"
#include "basics/JsonReader.h"
#include "puzzle/IpuzImport.h"
#include "puzzle/PuzzleDetails.h"
#include "puzzle/ScanwordLayout.h"

inline constexpr const char* kArrowwordKind = "http://ipuz.org/crossword/arrowword#1";
inline constexpr const char* kScanwordIpuzKey = "lexigrid:scanword";

// An arrowword's file may be longer than a crossword's by its embedded pictures in base64.
inline constexpr std::size_t kMaxArrowwordIpuzBytes =
    kMaxIpuzFileBytes + kMaxPictureBlocks * ((kMaxEmbeddedImageBytes + 2) / 3 * 4 + kMaxPictureNameBytes + 256);

std::string ScanwordIpuzImage(const TGridCells& cells, const TScanwordLayout& layout, const std::string& titleUtf8,
                              const TPuzzleDetails& details = {});

// Whether the file's kinds name an arrowword.
bool IsArrowwordKind(const TJsonValue& root);

// What the reading could not keep: its kind and where the first of them stands (UTF-8).
using TIpuzLoss = std::function<void(const std::string& kind, const std::string& where)>;

// Reads the clue cells with their clues and arrows and the pictures of an arrowword whose
// cells were read from its grids, into the layout (clue and picture cells become blocks).
void ReadArrowword(const TJsonValue& root, TGridCells& cells, TScanwordLayout& layout, const TIpuzLoss& loss);
