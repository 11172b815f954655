/*
 * Makes stored UTF-8 text fit to print: controls become blanks, and an overlong text is cut at a
 * character's start. ShownLetter finds a control by checking whether WithoutControls changes the
 * letter.
 */
#include "puzzle/PlainText.h"

namespace {

bool IsControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// U+0080-U+009F, the second control block, is C2 80 to C2 9F in UTF-8.
bool IsSecondControlAt(const std::string& utf8, std::size_t at) {
    return static_cast<unsigned char>(utf8[at]) == 0xC2 && at + 1 < utf8.size() &&
           static_cast<unsigned char>(utf8[at + 1]) >= 0x80 && static_cast<unsigned char>(utf8[at + 1]) <= 0x9F;
}

}  // namespace

std::string WithoutControls(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (IsSecondControlAt(utf8, i)) {
            // The two bytes of such a character give one blank; the extra step keeps the second
            // from being copied as a stray continuation byte.
            out += ' ';
            ++i;
        } else {
            out += IsControlByte(static_cast<unsigned char>(utf8[i])) ? ' ' : utf8[i];
        }
    }
    return out;
}

std::string ShownLetter(const std::string& letterUtf8) {
    return WithoutControls(letterUtf8) == letterUtf8 ? letterUtf8 : "?";
}

bool IsBlankText(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string CutUtf8(const std::string& text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    // Steps back over continuation bytes (10xxxxxx): "я" is D1 8F, so a limit of 1 lands on 8F,
    // moves to 0 and returns an empty text.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}
