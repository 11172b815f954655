#pragma once
// A clue list file of any size, read in pieces of whole lines, so that every list the library
// exports (however large the library grew) can be imported again in bounded memory. Line
// numbers run on across the pieces; a line longer than a piece is one bad line, never two.
#include <cstddef>
#include <functional>
#include <istream>
#include <string>

#include "clues/ClueList.h"

// The size of one piece, bytes.
inline constexpr std::size_t kClueListPieceBytes = 8u << 20;

// Gives every piece's reading to `take` in order; false when the file cannot be opened or
// read, or `take` returned false (which stops the reading).
bool ReadClueListFile(const std::string& path, const std::function<bool(const TClueList&)>& take,
                      std::size_t pieceBytes = kClueListPieceBytes);
// The same from an open stream; a piece is never smaller than the longest line, its CR and a byte.
bool ReadClueListStream(std::istream& in, const std::function<bool(const TClueList&)>& take,
                        std::size_t pieceBytes = kClueListPieceBytes);
