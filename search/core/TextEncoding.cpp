/*
 * Converts a whole text to UTF-8 with one ICU call that stops at the first invalid byte. Both
 * converters are held by unique_ptr, so a throw at any step closes those already open. One status
 * runs through all the ICU calls, and a failure in it makes the later ones do nothing until it is
 * checked.
 */
#include "search/core/TextEncoding.h"

#include <unicode/ucnv.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

std::string_view WithoutBom(std::string_view utf8) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return utf8.substr(0, kBom.size()) == kBom ? utf8.substr(kBom.size()) : utf8;
}

}  // namespace

std::string ToUtf8(std::string_view bytes, const std::string& encoding) {
    // Anything over 536,870,911 bytes is refused, because the output buffer below takes four times
    // the input.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 4))
        throw std::runtime_error("word list too large");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> from(ucnv_open(encoding.c_str(), &status));
    if (U_FAILURE(status))
        throw std::runtime_error("unknown encoding " + encoding);
    // Bad bytes are an error rather than silently replaced words.
    ucnv_setToUCallBack(from.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    // If setting the callback failed, status is still bad and this open gives null, so the check
    // below covers both calls.
    std::unique_ptr<UConverter, ConverterCloser> to(ucnv_open("UTF-8", &status));
    if (U_FAILURE(status))
        throw std::runtime_error("cannot open the UTF-8 converter");

    // No character of a single- or multi-byte encoding takes more than 4 bytes in UTF-8.
    std::string out(bytes.size() * 4 + 16, '\0');
    char* target = out.data();
    const char* source = bytes.data();
    // ICU moves target and source along as it converts. The null pivot arguments make it use a
    // buffer of its own; the two true flags reset the converters and say that the input is
    // complete, so a character cut off at the end is an error.
    ucnv_convertEx(to.get(), from.get(), &target, out.data() + out.size(), &source,
                   bytes.data() + bytes.size(), nullptr, nullptr, nullptr, nullptr, true, true, &status);
    if (U_FAILURE(status))
        throw std::runtime_error("the word list is not valid " + encoding + " text");
    // target now stands behind the last byte written, which gives the real length.
    out.resize(static_cast<std::size_t>(target - out.data()));
    // Removed after the conversion, a mark is found in its UTF-8 form whichever encoding it came
    // in.
    return std::string(WithoutBom(out));
}
