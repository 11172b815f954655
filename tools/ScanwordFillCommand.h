#pragma once
// lexidic fill for a сканворд: the command reads the file and its options, and hands a
// сканворд here (scanword/ScanwordFill.h does the work).
#include <cstdint>
#include <string>

#include "fill/ScoredFill.h"
#include "wordlists/OwnWords.h"

class TCrosswordDocument;

struct TScanwordFillRequest {
    std::string In;
    std::string Out;
    std::string Folder;  // empty: the program's dictionary folders
    double Seconds = 30;
    std::uint64_t Seed = 1;
    TScorePolicy Scores;
    bool Force = false;
    TOwnWords Own;  // the author's word lists, over every dictionary
};

// Fills the document's сканворд with words of the dictionaries that have a short clue in the
// clue collection and writes it to Out. Prints the answers, the dictionary words with a short
// clue, the layouts tried, the time, the mean and lowest score and `empty cells: N`. Exit 0
// filled, 4 no fill in the time (the frame is not written), 1 Out not written, and the status
// of ListDictionaries (tools/ToolDictionaries.h) when there is nothing to fill from.
int FillScanwordDocument(TCrosswordDocument& document, const TScanwordFillRequest& request);
