#include "wordlists/WordListText.h"

#include <fstream>

#include "basics/Blanks.h"
#include "basics/Cp1251.h"
#include "basics/IntegerText.h"
#include "basics/ListLineText.h"
#include "search/core/EntryScores.h"

namespace {

// The score field: a number 0-100 or the ban's mark.
bool ParseScore(std::string_view field, TOwnWord& word, std::string& reason) {
    field = WithoutOuterBlanks(field);
    if (field == kBannedMark) {
        word.Kind = TOwnWordKind::Banned;
        return true;
    }
    // Digits alone: a sign or a blank inside is no score of a list.
    int score = -1;
    const bool digits = !field.empty() && field.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits || !ParseSignedInteger(std::string(field), score))
        score = -1;
    if (score < kMinScore || score > kMaxScore) {
        reason = "оценка не из 0–100 и не «-»";
        return false;
    }
    word.Kind = TOwnWordKind::Scored;
    word.Score = score;
    return true;
}

// One line, UTF-8; false with the reason.
bool ParseLine(std::string_view line, TOwnWord& word, std::string& reason) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        reason = "нет табуляции между словом и оценкой";
        return false;
    }
    if (!OwnWordKey(line.substr(0, tab), true, word.Word, reason))
        return false;
    const std::string_view rest = line.substr(tab + 1);
    const std::size_t second = rest.find('\t');
    if (!ParseScore(rest.substr(0, second), word, reason))
        return false;
    if (second == std::string_view::npos)
        return true;
    const std::string_view clue = WithoutOuterBlanks(rest.substr(second + 1));
    if (word.Kind == TOwnWordKind::Banned && !clue.empty()) {
        reason = "у запрещённого слова нет определения";
        return false;
    }
    if (!IsOwnClue(clue, reason))
        return false;
    word.Clue = std::string(clue);
    return true;
}

}  // namespace

TWordListRead ReadWordList(std::string_view bytes) {
    TWordListRead list;
    if (bytes.size() > kMaxWordListBytes) {
        list.TooLarge = true;
        return list;
    }
    const auto take = [&list](std::string_view text, std::string& reason) {
        TOwnWord word;
        if (!ParseLine(text, word, reason))
            return false;
        list.Words.push_back(std::move(word));
        return true;
    };
    ReadListLines(bytes, 1, kMaxWordListLineBytes, take, [&list](std::size_t line, std::string reason) {
        ++list.BadLines;
        if (list.Errors.size() < kMaxReportedWordListErrors)
            list.Errors.push_back({line, std::move(reason)});
    });
    return list;
}

bool ReadWordListFile(const std::string& path, TWordListRead& read) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // One byte past the limit tells a list too large from one just large enough.
    std::string bytes(kMaxWordListBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad() || (!in && !in.eof()))
        return false;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    read = ReadWordList(bytes);
    return true;
}

std::string WriteWordList(const std::vector<TOwnWord>& words) {
    std::string out;
    for (const TOwnWord& word : words) {
        out += Cp1251ToUtf8(word.Word);
        out += '\t';
        if (word.Kind == TOwnWordKind::Banned) {
            out += kBannedMark;
        } else {
            out += std::to_string(word.Score);
            if (!word.Clue.empty())
                out += "\t" + word.Clue;
        }
        out += '\n';
    }
    return out;
}
