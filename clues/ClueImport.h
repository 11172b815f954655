#pragma once
// A clue list taken into the library as it is read, piece after piece: written in transactions
// of `batch` clues whatever sizes the pieces have (only the last one smaller), with a pause
// after each transaction but the last, so that another program's write gets its turn between
// any two of them however the list was cut.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "clues/ClueLibrary.h"

class TClueImport {
public:
    TClueImport(TClueLibrary& library, std::string source, std::int64_t when, std::size_t batch = kImportBatchEntries,
                int pauseMilliseconds = kImportPauseMilliseconds);

    // Takes the entries after those taken before and writes every whole batch now held. False
    // with the error when a transaction failed; the ones before it stay written.
    bool Add(const std::vector<TClueEntry>& entries, std::string& error);
    // Writes what is left in a last transaction.
    bool Finish(std::string& error);
    // What the transactions written so far hold.
    const TImportCounts& Counts() const { return counts_; }

private:
    bool Write(std::size_t begin, std::size_t count, std::string& error);

    TClueLibrary& library_;
    std::string source_;
    std::int64_t when_;
    std::size_t batch_;
    int pauseMilliseconds_;
    std::vector<TClueEntry> pending_;
    bool written_ = false;
    TImportCounts counts_;
};
