/*
 * Turns a list of keys into the bytes of a double-array word graph. The keys first become a trie
 * in memory; a breadth-first walk then gives each node an offset that puts its children into free
 * units, and fills the guide on the way. Units, used flags and guide grow together and share one
 * index. WordKey makes keys that BuildDawg can take.
 */
#include "tests/support/DawgBuilder.h"

#include <map>
#include <memory>
#include <queue>
#include <stdexcept>

namespace {

// A unit holds the label in bits 0 to 7, the leaf flag in bit 8 and the offset from bit 10 up.
// Offsets below 1 << 21 end at bit 30, which leaves bit 31 to mark leaf units.
constexpr std::uint32_t HasLeafBit = 1u << 8;
constexpr std::uint32_t IsLeafBit = 1u << 31;
constexpr std::uint32_t MaxOffset = 1u << 21;

// A parent owns its children. The map keeps them in ascending label order, which becomes the order
// of the guide's sibling chain. The index is the node's unit, set when its parent is placed; the
// root stays at 0.
struct TNode {
    std::map<std::uint8_t, std::unique_ptr<TNode>> children;
    bool ends = false;
    std::uint8_t label = 0;
    std::uint32_t index = 0;
};

// Writes the low byte first whatever the host's byte order.
void AppendUint32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string BuildDawg(const std::vector<std::string>& keys) {
    TNode root;
    for (const std::string& key : keys) {
        TNode* node = &root;
        for (char c : key) {
            // The cast to unsigned matters for cp1251 letters, which are negative where char is
            // signed. Label 0 is kept for the leaf that ends a key.
            const auto label = static_cast<std::uint8_t>(c);
            if (label == 0)
                throw std::invalid_argument("a key with the byte 0");
            auto& child = node->children[label];
            if (!child) {
                child = std::make_unique<TNode>();
                child->label = label;
            }
            node = child.get();
        }
        node->ends = true;
    }

    std::vector<std::uint32_t> units(1, 0);
    std::vector<bool> used(1, true);
    std::vector<std::uint8_t> guide(2, 0);
    const auto grow = [&](std::uint32_t index) {
        if (index >= units.size()) {
            units.resize(index + 1, 0);
            used.resize(index + 1, false);
            guide.resize(2 * (index + 1), 0);
        }
    };
    std::queue<TNode*> pending;
    pending.push(&root);
    while (!pending.empty()) {
        TNode* node = pending.front();
        pending.pop();
        std::vector<std::uint8_t> labels;
        if (node->ends)
            labels.push_back(0);
        for (const auto& [label, child] : node->children)
            labels.push_back(label);
        // The first offset whose targets are all unused wins. For the single key "a" (0x61) the
        // root takes offset 1 and puts the child at 0 ^ 1 ^ 0x61 = 96; that node also takes offset
        // 1, and its leaf goes to 96 ^ 1 = 97.
        std::uint32_t offset = 1;
        for (;; ++offset) {
            if (offset >= MaxOffset)
                throw std::length_error("word graph too large for a test");
            bool free = true;
            for (std::uint8_t label : labels) {
                const std::uint32_t target = node->index ^ offset ^ label;
                free = free && target != 0 && (target >= used.size() || !used[target]);
            }
            if (free)
                break;
        }
        // A node's unit can be written only now, when its offset is known; the slot itself was
        // reserved while its parent was handled.
        units[node->index] = (offset << 10) | (node->ends ? HasLeafBit : 0) | node->label;
        if (node->ends) {
            const std::uint32_t leaf = node->index ^ offset;
            grow(leaf);
            used[leaf] = true;
            units[leaf] = IsLeafBit;
        }
        // The guide has two bytes per unit: the label of the first child, then the label of the
        // next sibling. A 0 means there is none, and leaves are not entered.
        TNode* previousChild = nullptr;
        for (const auto& [label, child] : node->children) {
            child->index = node->index ^ offset ^ label;
            grow(child->index);
            used[child->index] = true;
            if (previousChild == nullptr)
                guide[2 * node->index] = label;
            else
                guide[2 * previousChild->index + 1] = label;
            previousChild = child.get();
            pending.push(child.get());
        }
    }

    std::string bytes;
    AppendUint32(bytes, static_cast<std::uint32_t>(units.size()));
    for (std::uint32_t unit : units)
        AppendUint32(bytes, unit);
    AppendUint32(bytes, static_cast<std::uint32_t>(units.size()));
    bytes.append(guide.begin(), guide.end());
    return bytes;
}

// The number 5 becomes the bytes 1 and 11: 5 >> 6 is 0, XOR 1 gives 1, and 5 * 2 + 1 is 11. The
// second byte is odd, so it can't be 0.
std::string WordKey(const std::string& word, std::uint16_t paradigm, std::uint16_t form) {
    std::string key = word + '\x01';
    for (std::uint16_t number : {paradigm, form}) {
        key.push_back(static_cast<char>((number >> 6) ^ 1));
        key.push_back(static_cast<char>(((number & 63) << 1) | 1));
    }
    return key;
}
