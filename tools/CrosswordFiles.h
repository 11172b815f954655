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
// file the rule protects; `force` replaces a read-only one. What of `in` does not go to `out`
// is told. False when nothing was written.
bool SaveCrosswordFile(const std::string& command, TCrosswordDocument& document, const std::string& in,
                       const std::string& out, bool force);
