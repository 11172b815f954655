#include "search/core/Collation.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "basics/Cp1251.h"

namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

struct ElementsCloser {
    void operator()(UCollationElements* elements) const { ucol_closeElements(elements); }
};

// One collation element with its full weights. ICU's 32-bit element API splits an element
// whose weights do not fit into a second, "continuation" half (tertiary bits 0xC0) holding
// the low 16 bits of the primary and the low byte of the secondary.
struct TElement {
    std::uint32_t primary = 0;
    std::uint16_t secondary = 0;
};

bool IsContinuation(std::uint32_t half) {
    return (half & 0xC0) == 0xC0;
}

std::vector<TElement> ElementsOf(const UCollator* collator, const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCollationElements, ElementsCloser> it(
        ucol_openElements(collator, text.data(), static_cast<int32_t>(text.size()), &status));
    if (U_FAILURE(status))
        throw std::runtime_error("cannot read the collation elements");
    std::vector<TElement> elements;
    // A character has a handful of elements; the bound only guards against a broken library.
    for (int count = 0; count < 64 * static_cast<int>(text.size()); ++count) {
        const auto half = static_cast<std::uint32_t>(ucol_next(it.get(), &status));
        if (U_FAILURE(status) || half == static_cast<std::uint32_t>(UCOL_NULLORDER))
            return elements;
        if (IsContinuation(half) && !elements.empty()) {
            elements.back().primary |= half >> 16;
            elements.back().secondary |= (half >> 8) & 0xFF;
        } else {
            elements.push_back({half & 0xFFFF0000u, static_cast<std::uint16_t>(half & 0xFF00)});
        }
    }
    throw std::runtime_error("too many collation elements for one character");
}

std::u16string Utf16(std::string_view cp1251) {
    std::u16string out;
    for (char c : cp1251)
        out += static_cast<char16_t>(Cp1251ToCodePoint(c));
    return out;
}

// The strings of cp1251 characters that the collation weighs otherwise than character by
// character: contractions, and characters weighed by what precedes them (a middle dot after a
// Latin l is a mere accent of the l).
std::vector<std::string> Contractions(const UCollator* collator) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USet, decltype(&uset_close)> set(uset_openEmpty(), &uset_close);
    ucol_getContractionsAndExpansions(collator, set.get(), nullptr, true, &status);
    if (U_FAILURE(status))
        throw std::runtime_error("cannot read the collation's contractions");
    std::vector<std::string> found;
    const int32_t items = uset_getItemCount(set.get());
    for (int32_t i = uset_getRangeCount(set.get()); i < items; ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        char16_t buffer[16] = {};
        const int32_t length = uset_getItem(set.get(), i, &start, &end, buffer, 16, &status);
        if (U_FAILURE(status) || length < 2 || length > 16) {
            status = U_ZERO_ERROR;
            continue;
        }
        std::string text;
        for (int32_t k = 0; k < length; ++k) {
            char byte = 0;
            if (!CodePointToCp1251(buffer[k], byte))
                break;
            text += byte;
        }
        if (text.size() == static_cast<std::size_t>(length))
            found.push_back(std::move(text));
    }
    // Longest first, so that a longer contraction wins over one that starts it.
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return found;
}

// The Russian collation puts Cyrillic before the other scripts by renumbering the first byte
// of primary weights; the element API gives them unrenumbered. The renumbering is read from
// the keys of characters with one primary weight each: a key at the primary strength starts
// with the renumbered first byte.
std::array<int, 256> LeadByteOrder(UCollator* collator, const std::vector<std::vector<TElement>>& elements) {
    std::array<int, 256> order;
    order.fill(-1);
    ucol_setStrength(collator, UCOL_PRIMARY);
    for (unsigned code = 0; code < 256; ++code) {
        std::vector<std::uint32_t> primaries;
        for (const TElement& e : elements[code]) {
            if (e.primary != 0)
                primaries.push_back(e.primary);
        }
        if (primaries.size() != 1)
            continue;
        const std::u16string c = Utf16(std::string(1, static_cast<char>(code)));
        std::uint8_t key[32] = {};
        if (ucol_getSortKey(collator, c.data(), 1, key, sizeof key) < 2)
            continue;
        const std::uint32_t raw = primaries[0] >> 24;
        if (order[raw] >= 0 && order[raw] != key[0])
            throw std::runtime_error("the collation renumbers weights within a lead byte");
        order[raw] = key[0];
    }
    return order;
}

// Numbers the distinct weights of one level in their order from 1; Width() bytes each.
class TWeightNumbers {
public:
    void Add(std::uint32_t weight) { weights_.push_back(weight); }
    void Seal() {
        std::sort(weights_.begin(), weights_.end());
        weights_.erase(std::unique(weights_.begin(), weights_.end()), weights_.end());
        if (weights_.size() > 0xFEFF)
            throw std::runtime_error("too many collation weights");
    }
    int Width() const { return weights_.size() <= 0xFF ? 1 : 2; }
    // The weight's number; with two bytes, offset so that its first byte is never zero.
    void Append(std::uint32_t weight, std::string& out) const {
        const auto rank = static_cast<std::uint32_t>(
            std::lower_bound(weights_.begin(), weights_.end(), weight) - weights_.begin() + 1);
        if (Width() == 1) {
            out += static_cast<char>(rank);
        } else {
            out += static_cast<char>((rank + 0x100) >> 8);
            out += static_cast<char>((rank + 0x100) & 0xFF);
        }
    }

private:
    std::vector<std::uint32_t> weights_;
};

}  // namespace

TCollation::TCollation() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCollator, CollatorCloser> collator(ucol_open("ru", &status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot open the Russian collation: ") + u_errorName(status));

    // The elements of the 256 characters, then of the contractions.
    const std::vector<std::string> contractions = Contractions(collator.get());
    std::vector<std::vector<TElement>> elements;
    for (unsigned code = 0; code < 256; ++code)
        elements.push_back(ElementsOf(collator.get(), Utf16(std::string(1, static_cast<char>(code)))));
    for (const std::string& text : contractions)
        elements.push_back(ElementsOf(collator.get(), Utf16(text)));

    const std::array<int, 256> leadOrder = LeadByteOrder(collator.get(), elements);
    TWeightNumbers primaries;
    TWeightNumbers secondaries;
    for (auto& list : elements) {
        for (TElement& e : list) {
            if (e.primary != 0) {
                const int lead = leadOrder[e.primary >> 24];
                if (lead <= 0)
                    throw std::runtime_error("a primary weight's lead byte has no known place");
                e.primary = (e.primary & 0x00FFFFFFu) | (static_cast<std::uint32_t>(lead) << 24);
                primaries.Add(e.primary);
            }
            if (e.secondary != 0)
                secondaries.Add(e.secondary);
        }
    }
    primaries.Seal();
    secondaries.Seal();

    // A level's numbers all take the same number of bytes, so byte order is weight order,
    // and no primary byte starts with zero, so one zero byte can end the primary level.
    const auto weigh = [&](const std::vector<TElement>& list, std::string& primary, std::string& secondary) {
        for (const TElement& e : list) {
            if (e.primary != 0)
                primaries.Append(e.primary, primary);
            if (e.secondary != 0)
                secondaries.Append(e.secondary, secondary);
        }
    };
    const auto pack = [](const std::string& bytes) {
        TPackedWeights packed;
        if (bytes.size() > packed.Bytes.size())
            throw std::runtime_error("a character has too many collation elements");
        packed.Length = static_cast<std::uint8_t>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), packed.Bytes.begin());
        return packed;
    };
    for (unsigned code = 0; code < 256; ++code) {
        std::string primary;
        std::string secondary;
        weigh(elements[code], primary, secondary);
        primary_[code] = pack(primary);
        secondary_[code] = pack(secondary);
        if (primary.size() == 1)
            onePrimary_[code] = primary[0];
        if (secondary.size() == 1)
            oneSecondary_[code] = secondary[0];
    }
    for (std::size_t i = 0; i < contractions.size(); ++i) {
        TContraction c{contractions[i], {}, {}};
        weigh(elements[256 + i], c.Primary, c.Secondary);
        contractions_.push_back(std::move(c));
        const auto first = static_cast<unsigned char>(contractions[i][0]);
        startsContraction_[first] = true;
        longestContraction_ = std::max(longestContraction_, contractions[i].size());
        onePrimary_[first] = '\0';
    }
}

const TCollation& TCollation::Russian() {
    static const TCollation collation;
    return collation;
}

int TCollation::Compare(std::string_view a, std::string_view b) const {
    // Texts compared in a sort are mostly neighbours that share a start. Where no contraction
    // reaches into it, a shared start gives both keys the same bytes on each level, so the
    // texts compare as what follows it does.
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t same = 0;
    while (same + sizeof(std::uint64_t) <= common &&
           std::memcmp(a.data() + same, b.data() + same, sizeof(std::uint64_t)) == 0)
        same += sizeof(std::uint64_t);
    while (same < common && a[same] == b[same])
        ++same;
    if (same == a.size() && same == b.size())
        return 0;
    for (std::size_t k = same - std::min(same, longestContraction_ - 1); k < same; ++k) {
        if (startsContraction_[static_cast<unsigned char>(a[k])])
            return CompareByKeys(a, b);
    }
    // Where every character met weighs one byte on each level, the keys' bytes are the
    // characters' table entries in turn, and the texts are compared as their keys would be
    // without building them: primary bytes up to the first difference, then the end of the
    // shorter text (its zero byte comes first), then secondary bytes. A zero entry marks a
    // character that weighs otherwise; the keys decide then.
    const auto* ca = reinterpret_cast<const unsigned char*>(a.data());
    const auto* cb = reinterpret_cast<const unsigned char*>(b.data());
    for (std::size_t i = same; i < common; ++i) {
        const auto pa = static_cast<unsigned char>(onePrimary_[ca[i]]);
        const auto pb = static_cast<unsigned char>(onePrimary_[cb[i]]);
        if (pa == 0 || pb == 0)
            return CompareByKeys(a, b);
        if (pa != pb)
            return pa < pb ? -1 : 1;
    }
    if (a.size() != b.size()) {
        // The longer text's next key byte must be a primary byte (never zero) to decide.
        const unsigned char next = a.size() > b.size() ? ca[common] : cb[common];
        if (onePrimary_[next] == 0)
            return CompareByKeys(a, b);
        return a.size() < b.size() ? -1 : 1;
    }
    // Equal primary bytes: the secondary bytes decide, which ё and accents make two or
    // none for a character; a key that ends first comes first.
    const TPackedWeights* wa = nullptr;
    const TPackedWeights* wb = nullptr;
    std::size_t ia = same;
    std::size_t ib = same;
    std::size_t oa = 0;
    std::size_t ob = 0;
    for (;;) {
        for (; ia < common && (wa = &secondary_[ca[ia]], oa == wa->Length); oa = 0)
            ++ia;
        for (; ib < common && (wb = &secondary_[cb[ib]], ob == wb->Length); ob = 0)
            ++ib;
        if (ia == common || ib == common)
            return ia == ib ? 0 : ia == common ? -1 : 1;
        const auto sa = static_cast<unsigned char>(wa->Bytes[oa++]);
        const auto sb = static_cast<unsigned char>(wb->Bytes[ob++]);
        if (sa != sb)
            return sa < sb ? -1 : 1;
    }
}

int TCollation::CompareByKeys(std::string_view a, std::string_view b) const {
    std::string keyA;
    std::string keyB;
    AppendSortKey(a, keyA);
    AppendSortKey(b, keyB);
    const int result = keyA.compare(keyB);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

bool TCollation::HasContraction(std::string_view text) const {
    for (char c : text) {
        if (startsContraction_[static_cast<unsigned char>(c)])
            return true;
    }
    return false;
}

void TCollation::AppendLevel(std::string_view text, const TLevel& level, std::string TContraction::*contracted,
                             std::string& key) const {
    for (std::size_t i = 0; i < text.size();) {
        const auto code = static_cast<unsigned char>(text[i]);
        const TContraction* match = nullptr;
        if (startsContraction_[code]) {
            for (const TContraction& c : contractions_) {
                if (text.substr(i, c.Text.size()) == c.Text) {
                    match = &c;
                    break;
                }
            }
        }
        if (match) {
            key += match->*contracted;
            i += match->Text.size();
        } else {
            key.append(level[code].Bytes.data(), level[code].Length);
            ++i;
        }
    }
}

void TCollation::AppendSortKey(std::string_view text, std::string& key) const {
    if (HasContraction(text)) {
        AppendLevel(text, primary_, &TContraction::Primary, key);
        key += '\0';
        AppendLevel(text, secondary_, &TContraction::Secondary, key);
        return;
    }
    // Each character's weights go as one fixed-size block (a single store) into room made for
    // the most a character can weigh; the key is cut to its length afterwards.
    std::size_t at = key.size();
    key.resize(at + (text.size() * 2 + 1) * kBlock);
    for (char c : text) {
        const TPackedWeights& w = primary_[static_cast<unsigned char>(c)];
        std::memcpy(key.data() + at, w.Bytes.data(), kBlock);
        at += w.Length;
    }
    key[at++] = '\0';
    for (char c : text) {
        const TPackedWeights& w = secondary_[static_cast<unsigned char>(c)];
        std::memcpy(key.data() + at, w.Bytes.data(), kBlock);
        at += w.Length;
    }
    key.resize(at);
}

namespace {

// True when one of the eight bytes of v is zero (no false alarms: a borrow only ever passes
// on from a zero byte).
bool HasZeroByte(std::uint64_t v) {
    return ((v - 0x0101010101010101u) & ~v & 0x8080808080808080u) != 0;
}

}  // namespace

TCollation::TSortKeyPrefix TCollation::SortKeyPrefix(std::string_view text) const {
    // Nearly every character weighs one byte on each level: then each level's bytes are
    // the characters looked up one by one.
    TSortKeyPrefix result;
    constexpr std::size_t kPrefix = sizeof(result.Bytes);
    const auto* chars = reinterpret_cast<const unsigned char*>(text.data());
    if (text.size() >= kPrefix) {
        // The prefix is the primary weights of the first characters alone, gathered eight to
        // a number, first character in the highest byte; a zero byte marks a character
        // that weighs otherwise.
        std::uint64_t missing = 0;
        for (std::size_t w = 0; w < result.Bytes.size(); ++w) {
            std::uint64_t word = 0;
            for (std::size_t k = 0; k < sizeof word; ++k)
                word = (word << 8) | static_cast<unsigned char>(onePrimary_[chars[w * sizeof word + k]]);
            missing |= HasZeroByte(word);
            result.Bytes[w] = word;
        }
        return missing ? SortKeyPrefixOfAnyText(text) : result;
    }
    // A shorter text: its primary bytes, the zero byte and as many secondary bytes as fit.
    // The text has fewer than kPrefix characters, so the key's start fits twice the room.
    char prefix[2 * kPrefix] = {};
    bool missing = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        prefix[i] = onePrimary_[chars[i]];
        missing |= prefix[i] == 0;
    }
    char* secondary = prefix + text.size() + 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        secondary[i] = oneSecondary_[chars[i]];
        missing |= secondary[i] == 0;
    }
    if (missing)
        return SortKeyPrefixOfAnyText(text);
    result.Whole = 2 * text.size() + 1 <= kPrefix;
    PackPrefix(prefix, result);
    return result;
}

void TCollation::PackPrefix(const char* prefix, TSortKeyPrefix& result) {
    for (std::size_t w = 0; w < result.Bytes.size(); ++w) {
        std::uint64_t word = 0;
        std::memcpy(&word, prefix + w * sizeof word, sizeof word);
        result.Bytes[w] = std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
    }
}

TCollation::TSortKeyPrefix TCollation::SortKeyPrefixOfAnyText(std::string_view text) const {
    TSortKeyPrefix result;
    constexpr std::size_t kPrefix = sizeof(result.Bytes);
    std::string key;
    AppendSortKey(text, key);
    char prefix[kPrefix] = {};
    std::copy_n(key.begin(), std::min(key.size(), kPrefix), prefix);
    result.Whole = key.size() <= kPrefix;
    PackPrefix(prefix, result);
    return result;
}
