#include "search/core/Collation.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "editor/core/Cp1251.h"

namespace {

// Every cp1251 byte stands for one code point of the basic plane, so the text reaches ICU
// as UTF-16 without a general converter.
std::array<UChar, 256> MakeUtf16Table() {
    std::array<UChar, 256> table{};
    for (unsigned code = 0; code < 256; ++code)
        table[code] = static_cast<UChar>(Cp1251ToCodePoint(static_cast<char>(code)));
    return table;
}

const std::array<UChar, 256> kUtf16 = MakeUtf16Table();

void ToUtf16(std::string_view text, std::vector<char16_t>& out) {
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = kUtf16[static_cast<unsigned char>(text[i])];
}

int32_t Length32(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT32_MAX))
        throw std::length_error("text too long to collate");
    return static_cast<int32_t>(text.size());
}

}  // namespace

TCollation::TCollation() {
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_open("ru", &status);
    if (U_FAILURE(status)) {
        if (collator_)
            ucol_close(collator_);
        throw std::runtime_error(std::string("cannot open the Russian collation: ") + u_errorName(status));
    }
    ucol_setStrength(collator_, UCOL_SECONDARY);
}

TCollation::~TCollation() {
    ucol_close(collator_);
}

const TCollation& TCollation::Russian() {
    static const TCollation collation;
    return collation;
}

int TCollation::Compare(std::string_view a, std::string_view b) const {
    ToUtf16(a, a_);
    ToUtf16(b, b_);
    const UCollationResult result = ucol_strcoll(collator_, a_.data(), Length32(a),
                                                 b_.data(), Length32(b));
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

void TCollation::AppendSortKey(std::string_view text, std::string& key) const {
    ToUtf16(text, a_);
    const int32_t length = Length32(text);
    const std::size_t start = key.size();
    // A key is rarely longer than three bytes per character plus its level separators.
    std::size_t room = std::min<std::size_t>(text.size() * 3 + 16, INT32_MAX);
    for (int attempt = 0; attempt < 2; ++attempt) {
        key.resize(start + room);
        const int32_t needed = ucol_getSortKey(collator_, a_.data(), length,
                                               reinterpret_cast<uint8_t*>(key.data() + start),
                                               static_cast<int32_t>(room));
        if (needed <= 0)
            throw std::runtime_error("cannot compute a collation key");
        if (static_cast<std::size_t>(needed) <= room) {
            // ICU ends the key with a zero byte; it orders nothing and is dropped.
            key.resize(start + static_cast<std::size_t>(needed) - 1);
            return;
        }
        room = static_cast<std::size_t>(needed);
    }
    throw std::runtime_error("cannot compute a collation key");
}
