#pragma once
// The one rule for every path that writes a crossword or something made of it (the window's
// Save, lexidic fill, lexidic clues fill, lexidic clues export, lexigrid --export): a file is
// replaced only when losing what it holds is what the user asked for. Refused are:
// - the file the content was read from, when what is written does not hold all of it (an
//   export in another format, or a crossword whose unread bytes could not all be kept);
// - a file marked read-only, unless the user said to replace it (--force, or yes in the window);
// - a file that is not ours to replace: an SQLite database (the clue library or another
//   program's, or any file named .sqlite), a dictionary (our archive, or any file named .dic),
//   and, when a crossword file is written, an existing file that is no crossword file.
// Qt-free; each caller words the refusal for its users.
#include <string>
#include <vector>

enum class TTargetVerdict { Writable, SameAsSource, WriteProtected, NotOurs };

struct TWriteTarget {
    std::string Path;         // the file to write
    std::string Source;       // the file the content came from; "" for none
    bool SourceKept = false;  // what is written holds everything the source held
    bool Crossword = false;   // a crossword file is written
    bool Force = false;       // the user said to replace a read-only file
};

TTargetVerdict CheckWriteTarget(const TWriteTarget& target);

// The rule for a dictionary or a list that lexidic makes (build, import, score, a clue list's
// export): never over one of the files it is made from, never over a database or a crossword.
// A dictionary is what these commands make, so one may be replaced.
TTargetVerdict CheckMadeListTarget(const std::string& path, const std::vector<std::string>& sources);

// Why the command line refuses, in the words of lexidic's other messages (English).
std::string WriteTargetReason(TTargetVerdict verdict);
