/*
 * Parses a whole translation file in the constructor into a hash map, which Translate then only
 * looks up. One cursor walks the blocks and a second one walks the fields inside the messages
 * block, gathering source, comment and translation until an end field stores them. The map owns
 * copies of its strings, so the file's bytes need not outlive the constructor.
 */
#include "lexicon/CompiledTranslations.h"

#include <cstdint>

#include "basics/Cp1251.h"
#include "lexicon/LexiconError.h"

namespace {

constexpr unsigned char Magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                     0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr unsigned char MessagesBlock = 0x69;
constexpr std::uint32_t NoText = 0xffffffff;
constexpr char KeySeparator = '\4';

enum EField : unsigned char {
    End = 1,
    SourceText16 = 2,
    Translation = 3,
    Context16 = 4,
    OldHash = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8,
};

// Reads forward through bytes, refusing any read past their end.
class TCursor {
public:
    explicit TCursor(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ >= bytes_.size(); }

    unsigned char Byte() {
        Need(1);
        return static_cast<unsigned char>(bytes_[at_++]);
    }

    std::uint32_t Number() {
        Need(4);
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[at_++]);
        return value;
    }

    std::string_view Take(std::size_t size) {
        Need(size);
        const std::string_view part = bytes_.substr(at_, size);
        at_ += size;
        return part;
    }

private:
    void Need(std::size_t size) const {
        // at_ never passes the size, so the subtraction can't wrap; writing at_ + size >
        // bytes_.size() instead could overflow for a huge size.
        if (size > bytes_.size() - at_)
            throw ELexiconError("translation file: a block or field runs past its end");
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::string Utf16BigEndianToUtf8(std::string_view bytes) {
    if (bytes.size() % 2 != 0)
        throw ELexiconError("translation file: a translation of an odd number of bytes");
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t unit = (static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]);
        if (unit >= 0xdc00 && unit <= 0xdfff)
            throw ELexiconError("translation file: a translation with a lone low surrogate");
        if (unit >= 0xd800 && unit <= 0xdbff) {
            if (i + 3 >= bytes.size())
                throw ELexiconError("translation file: a translation ends inside a surrogate pair");
            const char32_t low = (static_cast<unsigned char>(bytes[i + 2]) << 8) | static_cast<unsigned char>(bytes[i + 3]);
            if (low < 0xdc00 || low > 0xdfff)
                throw ELexiconError("translation file: a high surrogate without its low half");
            // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra step of 2 below passes the low half, which would otherwise be
            // refused as a lone one on the next turn.
            unit = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
            i += 2;
        }
        AppendUtf8(out, unit);
    }
    return out;
}

// Without the separator, comment "ab" with source "c" and comment "a" with source "bc" would share
// a key. The constructor and Translate must both build keys here, or lookups miss.
std::string Key(std::string_view source, std::string_view comment) {
    std::string key(comment);
    key += KeySeparator;
    key.append(source);
    return key;
}

}  // namespace

TCompiledTranslations::TCompiledTranslations(std::string_view file) {
    if (file.size() < sizeof Magic || file.substr(0, sizeof Magic) != std::string_view(reinterpret_cast<const char*>(Magic), sizeof Magic))
        throw ELexiconError("translation file: no .qm magic number");
    TCursor blocks(file.substr(sizeof Magic));
    while (!blocks.AtEnd()) {
        const unsigned char tag = blocks.Byte();
        // The length is read before Take runs, since it is the argument. The second cursor sees
        // only this block, so a field with a wrong length throws instead of running on into the
        // next block.
        const std::string_view block = blocks.Take(blocks.Number());
        if (tag != MessagesBlock)
            continue;
        TCursor fields(block);
        std::string source, comment, translation;
        bool translated = false;
        while (!fields.AtEnd()) {
            switch (fields.Byte()) {
            case End:
                // emplace keeps the first translation when a key occurs twice. Empty translations
                // are not stored, so an empty result from Translate means that there is none.
                if (translated && !translation.empty())
                    translations_.emplace(Key(source, comment), translation);
                // Fields may be absent from a message, so what the last one left must be cleared
                // or it would leak into the next.
                source.clear();
                comment.clear();
                translation.clear();
                translated = false;
                break;
            case Translation: {
                const std::uint32_t size = fields.Number();
                // The mark for no text has to be tested before Take, which would treat it as a
                // length of 4294967295 and throw.
                const std::string_view text = size == NoText ? std::string_view() : fields.Take(size);
                // Only the first plural form is kept, though the bytes of the later ones are still
                // consumed. The flag is set even when the first form is empty, so a later form
                // does not stand in for it.
                if (!translated)
                    translation = Utf16BigEndianToUtf8(text);
                translated = true;
                break;
            }
            case SourceText:
                source = fields.Take(fields.Number());
                break;
            case Comment:
                comment = fields.Take(fields.Number());
                break;
            case Context:
            case SourceText16:
            case Context16:
                fields.Take(fields.Number());
                break;
            case OldHash:
                fields.Take(4);
                break;
            default:
                // The size of an unknown field can't be told, so there is no way to skip it and
                // find the next one.
                throw ELexiconError("translation file: a message field of an unknown kind");
            }
        }
    }
}

std::string TCompiledTranslations::Translate(std::string_view source, std::string_view comment) const {
    const auto it = translations_.find(Key(source, comment));
    return it == translations_.end() ? std::string() : it->second;
}
