/*
 * Appends copies to the last block and undoes them by cutting the lists back to a mark.
 */
#include "search/core/FoundLineStore.h"

#include <algorithm>
#include <cstring>

bool TFoundLineStore::Add(std::string_view line) {
    // Subtracting cannot wrap, since bytes_ never passes maxBytes_; adding the sizes could.
    if (lines_.size() >= maxLines_ || line.size() > maxBytes_ - bytes_)
        return false;
    if (line.size() > blockFree_) {
        const std::size_t size = std::max(kBlockBytes, line.size());
        blocks_.push_back(std::make_unique<char[]>(size));
        next_ = blocks_.back().get();
        blockFree_ = size;
    }
    if (!line.empty())
        std::memcpy(next_, line.data(), line.size());
    lines_.emplace_back(next_, line.size());
    next_ += line.size();
    blockFree_ -= line.size();
    bytes_ += line.size();
    return true;
}

void TFoundLineStore::Restore(const TMark& mark) {
    lines_.resize(mark.lines);
    bytes_ = mark.bytes;
    // The mark must come from this store and not be newer than an earlier Restore's mark, or its
    // next pointer could refer to a freed block.
    blocks_.resize(mark.blocks);
    next_ = mark.next;
    blockFree_ = mark.blockFree;
}
