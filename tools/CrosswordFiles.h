#pragma once
// How lexidic's commands read and write a crossword file: through the document, as the window
// does, so that a command keeps every byte of the file the window would keep, tells what it
// cannot keep, and writes by the one rule of puzzle/WriteTarget.h.
#include <string>

class TCrosswordDocument;

// Loads the file into the document; false (the reason on standard error, after `command`)
// when its grid cannot be read. What of the file is not read is told on standard error.
bool LoadCrosswordFile(const std::string& command, const std::string& path, TCrosswordDocument& document);

// Whether the document, read from `in`, may now be written to `out` (the reason on standard
// error when not): to ask before a long job rather than after it.
bool MayWriteCrosswordFile(const std::string& command, const TCrosswordDocument& document, const std::string& in,
                           const std::string& out, bool force);

// Writes the document to `out`, read from `in`. Refused (the reason on standard error) over a
// file the rule protects, and wherever bytes of `in` that were read would be lost (new clues
// beside a clue section this version cannot read); `force` replaces a read-only one. The part
// of `in` past what a crossword file can hold, never read, is told as left out. False when
// nothing was written.
bool SaveCrosswordFile(const std::string& command, TCrosswordDocument& document, const std::string& in,
                       const std::string& out, bool force);
