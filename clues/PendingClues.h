#pragma once
// The clues the author wrote while the library was held by another program (a long import):
// kept in order and written, all at once, as soon as the library takes a write again, so that
// a busy library never costs a clue. Qt-free; the window decides when to try again.
#include <cstddef>
#include <string>
#include <vector>

#include "clues/ClueLibrary.h"

class TPendingClues {
public:
    // Keeps the use until a Flush writes it.
    void Queue(TClueUse use);
    // Writes everything queued in one transaction. True when nothing is left waiting. False
    // with the error when the library refused: still busy (library.Busy()) or any other
    // failure keeps the queue, and the caller decides whether to try again or what to tell.
    bool Flush(TClueLibrary& library, std::string& error);
    std::size_t Size() const { return waiting_.size(); }

private:
    std::vector<TClueUse> waiting_;
};
