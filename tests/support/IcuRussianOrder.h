#pragma once
// ICU's Russian collation at the secondary strength, asked pair by pair: the reference order
// the program's own collation keys must reproduce (the collation tests and the string list
// fuzz target). Slow, which is fine for test and fuzz inputs.
#include <unicode/ucol.h>

#include <string>
#include <string_view>

#include "basics/Cp1251.h"

class TIcuRussianOrder {
public:
    TIcuRussianOrder() {
        UErrorCode status = U_ZERO_ERROR;
        collator_ = ucol_open("ru", &status);
        if (U_SUCCESS(status))
            ucol_setStrength(collator_, UCOL_SECONDARY);
        else
            collator_ = nullptr;
    }
    ~TIcuRussianOrder() {
        if (collator_)
            ucol_close(collator_);
    }
    TIcuRussianOrder(const TIcuRussianOrder&) = delete;
    TIcuRussianOrder& operator=(const TIcuRussianOrder&) = delete;

    // False when ICU could not open the collation; Compare must not be called then.
    bool Opened() const { return collator_ != nullptr; }

    // Negative, zero or positive as a sorts before, equal to or after b.
    int Compare(std::string_view a, std::string_view b) const {
        const std::u16string ua = Utf16(a);
        const std::u16string ub = Utf16(b);
        const UCollationResult r = ucol_strcoll(collator_, ua.data(), static_cast<int32_t>(ua.size()),
                                                ub.data(), static_cast<int32_t>(ub.size()));
        return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
    }

private:
    static std::u16string Utf16(std::string_view cp1251) {
        std::u16string out;
        out.reserve(cp1251.size());
        for (char c : cp1251)
            out += static_cast<char16_t>(Cp1251ToCodePoint(c));
        return out;
    }

    UCollator* collator_ = nullptr;
};
