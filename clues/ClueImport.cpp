/*
 * Buffers clues from any number of calls and writes them to the library in batches of a set size.
 * Add writes the full batches and Finish the remainder, so Finish has to be called last or the
 * tail is never written.
 */
#include "clues/ClueImport.h"

#include <algorithm>
#include <chrono>
#include <thread>

// A batch of 0 becomes 1; with 0 the loop in Add would never run out of batches to write.
TClueImport::TClueImport(TClueLibrary& library, std::string source, std::int64_t when, std::size_t batch,
                         int pauseMilliseconds)
    : library_(library), source_(std::move(source)), when_(when), batch_(std::max<std::size_t>(batch, 1)),
      pauseMilliseconds_(pauseMilliseconds) {}

bool TClueImport::Add(const std::vector<TClueEntry>& entries, std::string& error) {
    pending_.insert(pending_.end(), entries.begin(), entries.end());
    std::size_t begin = 0;
    bool ok = true;
    // With a batch of 3, 2 entries held and 5 added, two writes take 6 and 1 stays pending.
    while (ok && pending_.size() - begin >= batch_) {
        ok = Write(begin, batch_, error);
        begin += batch_;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(begin));
    return ok;
}

bool TClueImport::Finish(std::string& error) {
    const bool ok = pending_.empty() || Write(0, pending_.size(), error);
    pending_.clear();
    return ok;
}

bool TClueImport::Write(std::size_t begin, std::size_t count, std::string& error) {
    // Pausing before a write, not after, leaves no wait behind the last one.
    if (written_)
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds_));
    written_ = true;
    const std::vector<TClueEntry> batch(pending_.begin() + static_cast<std::ptrdiff_t>(begin),
                                        pending_.begin() + static_cast<std::ptrdiff_t>(begin + count));
    TImportCounts written;
    const bool ok = library_.Import(batch, source_, when_, error, &written, count, 0);
    counts_.Stored += written.Stored;
    counts_.Added += written.Added;
    return ok;
}
