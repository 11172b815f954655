/*
 * Holds clue uses in the order queued and empties the queue only once Record has succeeded.
 */
#include "clues/PendingClues.h"

#include <utility>

void TPendingClues::Queue(TClueUse use) { waiting_.push_back(std::move(use)); }

bool TPendingClues::Flush(TClueLibrary& library, std::string& error) {
    if (waiting_.empty())
        return true;
    if (!library.Record(waiting_, error))
        return false;
    waiting_.clear();
    return true;
}
