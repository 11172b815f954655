#pragma once
// What the clue library's tests do beside it, as another program or as its first user: read a
// number from the file, write a clue while an import runs, make numbered clues and a library
// holding one clue.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "clues/ClueLibrary.h"

// The first column of the first row the statement gives, read through a connection of its
// own; -1 when it cannot be read.
std::int64_t Number(const std::string& path, const std::string& sql);

// `count` clues of КОТ, "Определение N" from N = from on.
std::vector<TClueEntry> Numbered(std::size_t count, std::size_t from = 0);

// A library at `path` (its folder made) holding one use of КОТ "Мурлыка", closed again.
::testing::AssertionResult LibraryWithOneClue(const std::string& path);

// Runs `import` in a thread and, once another program sees a first use in the library, writes
// one clue through `window` (a library opened on the same file).
struct TWriteBesideImport {
    bool Written = false;       // the window's clue went in
    bool DuringImport = false;  // and before the import ended
    bool Imported = false;      // what `import` returned
    std::string Error;          // the window's error
};
TWriteBesideImport WriteDuringImport(const std::string& path, TClueLibrary& window, const std::function<bool()>& import);
