#include "basics/ListLineText.h"

#include "basics/Blanks.h"
#include "basics/Cp1251.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// How a line's bytes read as UTF-8: the sequences of more than one byte that are sound, the
// bytes that belong to none, and where the first such byte is (from 0).
struct TUtf8Scan {
    std::size_t Sound = 0;
    std::size_t Stray = 0;
    std::size_t FirstStray = 0;
};

// The length of the sound UTF-8 sequence at `at` (1 for ASCII), 0 when none starts there.
std::size_t SequenceAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

TUtf8Scan ScanUtf8(std::string_view bytes) {
    TUtf8Scan scan;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceAt(bytes, at);
        if (length == 0) {
            if (scan.Stray++ == 0)
                scan.FirstStray = at;
            ++at;
        } else {
            scan.Sound += length > 1 ? 1 : 0;
            at += length;
        }
    }
    return scan;
}

}  // namespace

bool ListLineText(std::string_view line, std::string& text, std::string& reason) {
    const TUtf8Scan scan = ScanUtf8(line);
    if (scan.Stray == 0) {
        text = std::string(line);
        return true;
    }
    if (scan.Sound > scan.Stray) {
        reason = "испорченный символ UTF-8 в байте " + std::to_string(scan.FirstStray + 1) + " строки";
        return false;
    }
    text = Cp1251ToUtf8(line);
    return true;
}


void ReadListLines(std::string_view bytes, std::size_t firstLine, std::size_t maxLineBytes,
                   const std::function<bool(std::string_view text, std::string& reason)>& take,
                   const std::function<void(std::size_t line, std::string reason)>& bad) {
    // The mark opens a file only, not a piece of one.
    if (firstLine == 1 && bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    std::size_t number = firstLine - 1;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (WithoutOuterBlanks(line).empty())
            continue;
        std::string reason;
        std::string text;
        if (line.size() > maxLineBytes)
            reason = "строка длиннее " + std::to_string(maxLineBytes) + " байт";
        else if (ListLineText(line, text, reason) && take(text, reason))
            continue;
        bad(number, std::move(reason));
    }
}
