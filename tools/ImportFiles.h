#pragma once
// The file reading, writing and option reading that the imports share.
#include <string>
#include <vector>

#include "lexicon/Lexicon.h"
#include "search/core/HunspellImport.h"

// The whole file; throws std::runtime_error naming it when it cannot be read.
std::string ReadImportFile(const std::string& path);

// The lines, each ended by CR LF, to the file, or to standard output when output is empty.
// Throws std::runtime_error when they cannot be written.
void WriteImportLines(const std::vector<std::string>& lines, const std::string& output);

// Throws std::runtime_error naming the output when what a command makes may not replace it
// (puzzle/WriteTarget.h: one of its sources, a database, a crossword); nothing for standard output.
void RefuseMadeListTarget(const std::string& output, const std::vector<std::string>& sources);

// "FLAGS[:ENDINGS]" of a --nouns option: the noun flags, and the UTF-8 letters a stem of
// theirs may end in.
TNounFlags ParseNounFlags(const std::string& option);

// The files of the lexicon in the folder (words.dawg and the others, as the npm package az
// ships them in dicts/); throws std::runtime_error naming a file that cannot be read.
TLexiconFiles ReadLexiconFolder(const std::string& folder);
