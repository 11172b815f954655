#include "clues/ClueList.h"

#include "basics/Blanks.h"
#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "puzzle/Clues.h"
#include "search/core/Entry.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool HasControl(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
            return true;
    return false;
}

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

// A line's text in UTF-8, its encoding decided for the line alone, so that a list that mixes
// the two reads whole. A line that is not sound UTF-8 is Windows-1251, unless most of it is
// sound UTF-8: then it is UTF-8 damaged (a character cut short), and it is named with the byte.
bool LineText(std::string_view line, std::string& text, std::string& reason) {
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

// One line, UTF-8 (the file's bytes already converted); false with the reason.
bool ParseLine(std::string_view line, TClueEntry& entry, std::string& reason) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        reason = "нет табуляции между словом и определением";
        return false;
    }
    return MakeClueEntry(line.substr(0, tab), line.substr(tab + 1), entry, reason);
}

}  // namespace

bool MakeClueEntry(std::string_view answer, std::string_view text, TClueEntry& entry, std::string& reason) {
    bool ok = false;
    std::string word = Utf8ToCp1251(WithoutOuterBlanks(answer), &ok);
    for (char& c : word)
        c = LowRus(c);
    if (!ok || !IsDictionaryWord(word)) {
        reason = "слово не из 2–30 русских букв";
        return false;
    }
    const std::string_view clue = WithoutOuterBlanks(text);
    if (clue.empty()) {
        reason = "пустое определение";
        return false;
    }
    if (clue.size() > kMaxClueTextBytes) {
        reason = "определение длиннее " + std::to_string(kMaxClueTextBytes) + " байт";
        return false;
    }
    if (HasControl(clue) || !IsValidUtf8(clue)) {
        reason = "управляющий символ в определении";
        return false;
    }
    entry.Answer = Cp1251ToUtf8(UpString(word));
    entry.Text = std::string(clue);
    return true;
}

TClueList ReadClueList(std::string_view bytes, std::size_t firstLine) {
    TClueList list;
    if (bytes.size() > kMaxClueListBytes) {
        list.TooLarge = true;
        return list;
    }
    // The mark opens a file only, not a piece of one.
    if (firstLine == 1 && bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    std::string_view rest = bytes;
    std::size_t number = firstLine - 1;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (WithoutOuterBlanks(line).empty())
            continue;
        TClueEntry entry;
        std::string reason;
        std::string text;
        if (line.size() > kMaxClueListLineBytes)
            reason = "строка длиннее " + std::to_string(kMaxClueListLineBytes) + " байт";
        else if (LineText(line, text, reason) && ParseLine(text, entry, reason)) {
            list.Entries.push_back(std::move(entry));
            continue;
        }
        ++list.BadLines;
        if (list.Errors.size() < kMaxReportedClueListErrors)
            list.Errors.push_back({number, std::move(reason)});
    }
    return list;
}

std::string WriteClueList(const std::vector<TClueEntry>& entries) {
    std::string out;
    for (const TClueEntry& entry : entries) {
        TClueEntry checked;
        std::string reason;
        if (!MakeClueEntry(entry.Answer, entry.Text, checked, reason))
            continue;
        out += checked.Answer;
        out += '\t';
        out += checked.Text;
        out += '\n';
    }
    return out;
}
