/*
 * Reads and writes clue lists as lines of answer, tab and clue. ReadClueList feeds each line
 * through ParseLine to MakeClueEntry, and WriteClueList puts its entries through MakeClueEntry
 * too, so both directions keep one set of limits. A bad line is counted and the reading goes on; a
 * bad entry is left out of the writing without a message.
 */
#include "clues/ClueList.h"

#include "basics/Blanks.h"
#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "basics/ListLineText.h"
#include "puzzle/Clues.h"
#include "search/core/Entry.h"

namespace {

// The cast matters: where char is signed, the bytes of Cyrillic UTF-8 are negative and would pass
// for control characters.
bool HasControl(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
            return true;
    return false;
}

// One line, UTF-8 (the file's bytes already converted); false with the reason.
bool ParseLine(std::string_view line, TClueEntry& entry, std::string& reason) {
    // Only the first tab separates. Another one inside the clue stays in its text, where
    // HasControl refuses it.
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
    // Bytes, not letters: a Cyrillic letter takes two in UTF-8.
    if (clue.size() > kMaxClueTextBytes) {
        reason = "определение длиннее " + std::to_string(kMaxClueTextBytes) + " байт";
        return false;
    }
    if (HasControl(clue) || !IsValidUtf8(clue)) {
        reason = "управляющий символ в определении";
        return false;
    }
    // Set only after every check has passed, so a refused line leaves the caller's entry as it
    // was.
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
    const auto take = [&list](std::string_view text, std::string& reason) {
        TClueEntry entry;
        if (!ParseLine(text, entry, reason))
            return false;
        list.Entries.push_back(std::move(entry));
        return true;
    };
    ReadListLines(bytes, firstLine, kMaxClueListLineBytes, take, [&list](std::size_t line, std::string reason) {
        ++list.BadLines;
        // With 250 bad lines BadLines is 250, while Errors keeps the first 100.
        if (list.Errors.size() < kMaxReportedClueListErrors)
            list.Errors.push_back({line, std::move(reason)});
    });
    return list;
}

std::string WriteClueList(const std::vector<TClueEntry>& entries) {
    std::string out;
    for (const TClueEntry& entry : entries) {
        TClueEntry checked;
        std::string reason;
        if (!MakeClueEntry(entry.Answer, entry.Text, checked, reason))
            continue;
        // The checked copy is written, so a small-letter answer comes out in capitals.
        out += checked.Answer;
        out += '\t';
        out += checked.Text;
        out += '\n';
    }
    return out;
}
