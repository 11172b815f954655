#pragma once
// A dictionary folder of hostile entries beside one sound dictionary, shared by the search's
// core, command-line and window tests. Entries (names in listing order):
//   closed.dic   a plain-text dictionary offering "кут" that the test makes unreadable
//   empty.dic    0 bytes: no archive, and no lines as plain text
//   random.dic   kRandomDictionaryBytes random bytes without NUL, read whole as plain text
//   x.dic        a folder
//   слова.dic    the sound archive: its member 3.dic offers "кот" and "кит"
// The random file is written in pieces, so the test process never holds it.
#include <cstddef>
#include <string>

inline constexpr std::size_t kRandomDictionaryBytes = 50u * 1000 * 1000;

void MakeHostileDictionaryFolder(const std::string& folder);

// A file of `bytes` bytes from a fixed-seed generator (the same on every machine), with no
// NUL when noNul is set (so a reader of text sees all of it).
void WriteRandomFile(const std::string& path, std::size_t bytes, unsigned seed, bool noNul);
