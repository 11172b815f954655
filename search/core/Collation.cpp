#include "search/core/Collation.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <cstring>

#include <memory>
#include <stdexcept>
#include <vector>

#include "editor/core/Cp1251.h"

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
        const char16_t c = static_cast<char16_t>(Cp1251ToCodePoint(static_cast<char>(code)));
        std::uint8_t key[32] = {};
        if (ucol_getSortKey(collator, &c, 1, key, sizeof key) < 2)
            continue;
        const std::uint32_t raw = primaries[0] >> 24;
        if (order[raw] >= 0 && order[raw] != key[0])
            throw std::runtime_error("the collation renumbers weights within a lead byte");
        order[raw] = key[0];
    }
    return order;
}

void AppendBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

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
    bool longPrimaries = false;
    bool longSecondaries = false;
    for (auto& list : elements) {
        for (TElement& e : list) {
            longPrimaries = longPrimaries || (e.primary & 0xFFFF) != 0;
            longSecondaries = longSecondaries || (e.secondary & 0xFF) != 0;
            if (e.primary == 0)
                continue;
            const int lead = leadOrder[e.primary >> 24];
            if (lead <= 0)
                throw std::runtime_error("a primary weight's lead byte has no known place");
            e.primary = (e.primary & 0x00FFFFFFu) | (static_cast<std::uint32_t>(lead) << 24);
        }
    }
    // Every weight of a level takes the same number of bytes, so byte order is weight order.
    // A primary's first byte is never zero, which lets one zero byte end the primary level.
    const int primaryBytes = longPrimaries ? 4 : 2;
    const int secondaryBytes = longSecondaries ? 2 : 1;
    const auto weigh = [&](const std::vector<TElement>& list) {
        TWeights w;
        for (const TElement& e : list) {
            if (e.primary != 0)
                AppendBigEndian(w.Primary, e.primary >> (32 - primaryBytes * 8), primaryBytes);
            if (e.secondary != 0)
                AppendBigEndian(w.Secondary, e.secondary >> (16 - secondaryBytes * 8), secondaryBytes);
        }
        return w;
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
        const TWeights w = weigh(elements[code]);
        primary_[code] = pack(w.Primary);
        secondary_[code] = pack(w.Secondary);
    }
    for (std::size_t i = 0; i < contractions.size(); ++i) {
        TWeights w = weigh(elements[256 + i]);
        const std::size_t room = contractions[i].size() * sizeof(TPackedWeights::Bytes);
        if (w.Primary.size() > room || w.Secondary.size() > room)
            throw std::runtime_error("a contraction has too many collation elements");
        contractions_.push_back({contractions[i], std::move(w)});
        startsContraction_[static_cast<unsigned char>(contractions[i][0])] = true;
    }
}

const TCollation& TCollation::Russian() {
    static const TCollation collation;
    return collation;
}

int TCollation::Compare(std::string_view a, std::string_view b) const {
    std::string keyA;
    std::string keyB;
    AppendSortKey(a, keyA);
    AppendSortKey(b, keyB);
    const int result = keyA.compare(keyB);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

void TCollation::AppendLevel(std::string_view text, const TLevel& level, std::string TWeights::*contracted,
                             std::string& key) const {
    std::size_t end = key.size();
    key.resize(end + text.size() * sizeof(TPackedWeights::Bytes));
    for (std::size_t i = 0; i < text.size();) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (startsContraction_[code]) {
            const TContraction* match = nullptr;
            for (const TContraction& c : contractions_) {
                if (text.substr(i, c.Text.size()) == c.Text) {
                    match = &c;
                    break;
                }
            }
            if (match) {
                // The constructor made sure a contraction's weights fit the room of its characters.
                const std::string& bytes = match->Weights.*contracted;
                std::copy(bytes.begin(), bytes.end(), key.begin() + static_cast<std::ptrdiff_t>(end));
                end += bytes.size();
                i += match->Text.size();
                continue;
            }
        }
        const TPackedWeights& w = level[code];
        std::copy_n(w.Bytes.begin(), w.Length, key.begin() + static_cast<std::ptrdiff_t>(end));
        end += w.Length;
        ++i;
    }
    key.resize(end);
}

void TCollation::AppendSortKey(std::string_view text, std::string& key) const {
    // Nearly every text holds no contraction: its key's length is known from the tables, and
    // the weights are copied straight into place.
    std::size_t primaryLength = 0;
    std::size_t secondaryLength = 0;
    bool contraction = false;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        primaryLength += primary_[code].Length;
        secondaryLength += secondary_[code].Length;
        contraction = contraction || startsContraction_[code];
    }
    if (contraction) {
        AppendLevel(text, primary_, &TWeights::Primary, key);
        key += '\0';
        AppendLevel(text, secondary_, &TWeights::Secondary, key);
        return;
    }
    // Each character's weights are copied as one fixed-size block (a single store), which needs
    // that much room past the last one; the key is cut to its length afterwards.
    constexpr std::size_t kBlock = sizeof(std::uint64_t);
    const std::size_t start = key.size();
    const std::size_t length = primaryLength + 1 + secondaryLength;
    key.resize(start + length + kBlock);
    char* out = key.data() + start;
    const auto copy = [&](const TPackedWeights& w) {
        if (w.Length <= kBlock)
            std::memcpy(out, w.Bytes.data(), kBlock);
        else
            std::memcpy(out, w.Bytes.data(), w.Length);
        out += w.Length;
    };
    for (char c : text)
        copy(primary_[static_cast<unsigned char>(c)]);
    *out++ = '\0';
    for (char c : text)
        copy(secondary_[static_cast<unsigned char>(c)]);
    key.resize(start + length);
}
