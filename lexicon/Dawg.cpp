/*
 * Loads a word graph from bytes and walks it. The constructor checks both counts against the data
 * before copying units and guide, so later index checks against the units cover the guide as well.
 * Links between units are not checked on loading: Follow tests each one as it is taken, and
 * ForEachKey turns a broken one into an exception.
 */
#include "lexicon/Dawg.h"

#include <string>

#include "lexicon/LexiconError.h"

namespace {

constexpr std::uint32_t HasLeafBit = 1u << 8;
constexpr std::uint32_t ExtensionBit = 1u << 9;
constexpr std::uint32_t IsLeafBit = 1u << 31;

std::uint32_t ReadUint32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The offset to a unit's children: 22 bits, shifted by 8 more when the extension bit is set.
std::uint32_t ChildOffset(std::uint32_t unit) {
    // Bit 9 moved down by 6 is worth 8, so the shift count is 8 or 0 without a branch.
    return (unit >> 10) << ((unit & ExtensionBit) >> 6);
}

// The label a unit is reached by; a leaf unit (it carries a value) never matches a label.
std::uint32_t Label(std::uint32_t unit) {
    return unit & (IsLeafBit | 0xFFu);
}

}  // namespace

TDawg::TDawg(std::string_view bytes) {
    if (bytes.size() < 4)
        throw ELexiconError("word graph: no unit count");
    const std::size_t unitCount = ReadUint32(bytes, 0);
    // Dividing the bytes left, rather than multiplying the count, avoids overflow, and it ensures
    // that guideAt is not past the end when it is subtracted below.
    if (unitCount == 0 || unitCount > (bytes.size() - 4) / 4)
        throw ELexiconError("word graph: unit count past the end of the file");
    const std::size_t guideAt = 4 + unitCount * 4;
    if (bytes.size() - guideAt < 4)
        throw ELexiconError("word graph: no guide count");
    const std::size_t guideCount = ReadUint32(bytes, guideAt);
    // Every byte must be accounted for: 3 units take 4 + 12 bytes and their guide 4 + 6, so the
    // data must be exactly 26 bytes long.
    if (guideCount != unitCount || guideCount * 2 != bytes.size() - guideAt - 4)
        throw ELexiconError("word graph: guide size does not match the units");
    units_.resize(unitCount);
    for (std::size_t i = 0; i < unitCount; ++i)
        units_[i] = ReadUint32(bytes, 4 + i * 4);
    const std::string_view guide = bytes.substr(guideAt + 4);
    guide_.assign(guide.begin(), guide.end());
}

std::uint32_t TDawg::Unit(std::uint32_t index) const {
    if (index >= units_.size())
        throw ELexiconError("word graph: unit index past the units");
    return units_[index];
}

std::uint8_t TDawg::FirstChild(std::uint32_t index) const {
    // Called for its range check alone; the guide is indexed directly afterwards.
    Unit(index);
    return guide_[static_cast<std::size_t>(index) * 2];
}

std::uint8_t TDawg::NextSibling(std::uint32_t index) const {
    Unit(index);
    return guide_[static_cast<std::size_t>(index) * 2 + 1];
}

std::optional<std::uint32_t> TDawg::Follow(std::uint32_t index, std::uint8_t label) const {
    // From unit 5 with offset 64, label 97 leads to 5 ^ 64 ^ 97 = 36. Any label yields some index,
    // and that unit may belong to another parent, so its own stored label must match too.
    const std::uint32_t next = index ^ ChildOffset(Unit(index)) ^ label;
    if (next >= units_.size() || Label(units_[next]) != label)
        return std::nullopt;
    return next;
}

bool TDawg::EndsKey(std::uint32_t index) const {
    return (Unit(index) & HasLeafBit) != 0;
}

// Walks depth first without recursion. path holds the units from the start to the current one and
// key the labels between them, so path is always one longer. The key passed to visit is a view of
// a buffer that changes as the walk goes on, so a visitor must copy what it keeps.
void TDawg::ForEachKey(std::uint32_t index, const TDawgLimits& limits,
                       const std::function<void(std::string_view key)>& visit) const {
    std::vector<std::uint32_t> path{index};
    std::string key;
    std::size_t steps = 0;
    if (EndsKey(index))
        visit(key);
    std::uint8_t label = FirstChild(index);
    for (;;) {
        if (label != 0) {
            if (key.size() >= limits.MaxKeyLength)
                throw ELexiconError("word graph: a key longer than " + std::to_string(limits.MaxKeyLength) + " bytes");
            // Shared units are entered once for each route to them, so the length limit alone
            // would not bound the work.
            if (++steps > limits.MaxSteps)
                throw ELexiconError("word graph: the walk passed " + std::to_string(limits.MaxSteps) + " units");
            const std::optional<std::uint32_t> child = Follow(path.back(), label);
            if (!child)
                throw ELexiconError("word graph: the guide names a child that is not there");
            path.push_back(*child);
            key.push_back(static_cast<char>(label));
            if (EndsKey(*child))
                visit(key);
            label = FirstChild(*child);
            continue;
        }
        // The top unit has no further children: climb to the nearest unit with a next sibling.
        for (;;) {
            // Back at the starting unit the walk is over: its own siblings lie outside the
            // request, and key is empty, so key.back() must not be reached.
            if (path.size() == 1)
                return;
            const std::uint8_t current = static_cast<std::uint8_t>(key.back());
            // The sibling's label is stored with the unit being left, but the edge starts at its
            // parent, so the label is read before the pop and followed after it.
            label = NextSibling(path.back());
            path.pop_back();
            key.pop_back();
            if (label == 0)
                continue;
            // Labels that must rise end within 255 siblings, so a looping guide can't hold the
            // walk at one parent.
            if (label <= current)
                throw ELexiconError("word graph: siblings out of order");
            break;
        }
    }
}
