/*
 * Reads a compiled gettext catalogue into a hash map and looks translations up in it. The
 * constructor wraps the bytes in a reader that settles the byte order, then checks both tables
 * before reading their texts, because the number reads themselves check no bounds. The reader
 * works on views of the caller's bytes while the map holds its own strings, so the file's data is
 * needed during construction only.
 */
#include "lexicon/MessageCatalog.h"

#include <cstdint>

#include "lexicon/LexiconError.h"

namespace {

constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;
constexpr std::size_t HeaderSize = 20;  // magic, revision, count, two table offsets
constexpr std::size_t PairSize = 8;     // length and offset of one text
constexpr char ContextEnd = '\4';

class TCatalogReader {
public:
    explicit TCatalogReader(std::string_view file) : file_(file) {
        if (file_.size() < HeaderSize)
            throw ELexiconError("message catalogue: shorter than its header");
        // The order is not known yet, so the magic is read as little-endian: a big-endian file
        // starts with the bytes 95 04 12 de, which then give SwappedMagic.
        const std::uint32_t magic = Number(0, false);
        if (magic != Magic && magic != SwappedMagic)
            throw ELexiconError("message catalogue: no catalogue magic number");
        bigEndian_ = magic == SwappedMagic;
    }

    std::uint32_t Word(std::size_t at) const { return Number(at, bigEndian_); }

    // The texts of a table at the offset: checks the whole table lies within the file.
    void CheckTable(std::size_t offset, std::size_t count, const char* what) const {
        // Dividing the room left, instead of multiplying count, cannot overflow: in a file of 100
        // bytes a table at 28 has room for 72 / 8 = 9 pairs. The first test keeps the subtraction
        // from wrapping below zero.
        if (offset > file_.size() || count > (file_.size() - offset) / PairSize)
            throw ELexiconError(std::string("message catalogue: the table of ") + what + " runs past the end");
    }

    // Needs a table that passed CheckTable and an index below its count, since the pair is read
    // unchecked; the range of the text itself is tested here.
    std::string_view Text(std::size_t table, std::size_t index, const char* what) const {
        const std::size_t pair = table + index * PairSize;
        const std::size_t length = Word(pair);
        const std::size_t offset = Word(pair + 4);
        if (offset > file_.size() || length > file_.size() - offset)
            throw ELexiconError(std::string("message catalogue: a text of the ") + what + " runs past the end");
        return file_.substr(offset, length);
    }

private:
    std::uint32_t Number(std::size_t at, bool bigEndian) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto byte = static_cast<unsigned char>(file_[at + (bigEndian ? i : 3 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }

    std::string_view file_;
    bool bigEndian_ = false;
};

}  // namespace

TMessageCatalog::TMessageCatalog(std::string_view file) {
    const TCatalogReader reader(file);
    const std::size_t count = reader.Word(8);
    const std::size_t originals = reader.Word(12);
    const std::size_t translations = reader.Word(16);
    reader.CheckTable(originals, count, "originals");
    reader.CheckTable(translations, count, "translations");
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view original = reader.Text(originals, i, "originals");
        std::string_view translation = reader.Text(translations, i, "translations");
        original = original.substr(0, original.find('\0'));        // the singular of a plural
        translation = translation.substr(0, translation.find('\0'));  // its first form
        // emplace keeps the first of two equal originals. A text with an empty translation is left
        // out, so Translate gives "" for it as for an unknown one.
        if (!original.empty() && !translation.empty())
            translations_.emplace(original, translation);
    }
}

std::string TMessageCatalog::Translate(std::string_view text, std::string_view context) const {
    std::string key;
    if (!context.empty()) {
        key.append(context);
        key += ContextEnd;
    }
    key.append(text);
    const auto found = translations_.find(key);
    return found == translations_.end() ? std::string() : found->second;
}
