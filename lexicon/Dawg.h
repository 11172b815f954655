#pragma once
// A directed acyclic word graph stored as a double array, the compact layout of the lexicon's
// word file: a little-endian 32-bit unit count, that many 32-bit units, a 32-bit guide count
// and that many pairs of bytes. A unit holds the offset to its children (its own index XOR the
// offset XOR a label gives a child), the label that leads to it and a bit telling that a key
// ends there; the guide pair of a unit holds the label of its first child and of its next
// sibling, so a walk can visit every key without trying all 255 labels.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

struct TDawgLimits {
    std::size_t MaxKeyLength;  // bytes; a deeper walk is a fault of the data
    std::size_t MaxSteps;      // units entered in one walk, keys and dead ends together
};

class TDawg {
public:
    // Throws ELexiconError when the counts do not match the bytes.
    explicit TDawg(std::string_view bytes);

    static constexpr std::uint32_t Root = 0;

    std::size_t Size() const { return units_.size(); }

    // The unit reached from index by the label, or nothing when no such edge exists.
    std::optional<std::uint32_t> Follow(std::uint32_t index, std::uint8_t label) const;
    bool EndsKey(std::uint32_t index) const;

    // Calls visit with every key that begins at index (the bytes after it), in byte order.
    // Throws ELexiconError when the guide leads nowhere, siblings are not in rising order,
    // or the walk passes one of the limits.
    void ForEachKey(std::uint32_t index, const TDawgLimits& limits,
                    const std::function<void(std::string_view key)>& visit) const;

private:
    std::uint32_t Unit(std::uint32_t index) const;
    std::uint8_t FirstChild(std::uint32_t index) const;
    std::uint8_t NextSibling(std::uint32_t index) const;

    std::vector<std::uint32_t> units_;
    std::vector<std::uint8_t> guide_;  // two bytes per unit
};
