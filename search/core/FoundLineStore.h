#pragma once
// The fitting lines one search keeps, copied out of the dictionary text they were found in,
// so that each dictionary's text can be freed as soon as it has been walked. The copies lie
// in large blocks (no allocation per line) and never move, so the views handed out stay
// valid for the store's lifetime. The store takes at most maxLines lines and maxBytes bytes
// of line text: a damaged or hostile dictionary in which millions of lines fit cannot make a
// search hold an unbounded amount of memory.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class TFoundLineStore {
public:
    TFoundLineStore(std::size_t maxLines, std::size_t maxBytes) : maxLines_(maxLines), maxBytes_(maxBytes) {}

    // Keeps a copy of the line. False, keeping nothing, when the line would pass a limit.
    bool Add(std::string_view line);

    // The kept lines in the order they were added.
    const std::vector<std::string_view>& Lines() const { return lines_; }

    // A point to come back to: Restore forgets every line added after Mark and frees their
    // storage, so a dictionary whose reading failed half-way leaves nothing behind.
    struct TMark {
        std::size_t lines = 0;
        std::size_t bytes = 0;
        std::size_t blocks = 0;
        char* next = nullptr;
        std::size_t blockFree = 0;
    };
    TMark Mark() const { return {lines_.size(), bytes_, blocks_.size(), next_, blockFree_}; }
    void Restore(const TMark& mark);

private:
    // Size of a storage block; a longer line gets a block of its own size.
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    std::size_t maxLines_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;  // line bytes kept
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;       // where the next copy goes in the last block
    std::size_t blockFree_ = 0;  // bytes free from next_ to the end of the last block
    std::vector<std::string_view> lines_;
};
