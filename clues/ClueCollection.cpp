/*
 * Parses the clue text line by line into two parallel vectors, the clues and their folded keys,
 * and finds an answer's clues by binary search over the keys. That search depends on the order
 * check made while reading: a line whose key sorts before the last kept one is refused. Reading
 * goes on after a bad line, so one pass can report problems from the whole text.
 */
#include "clues/ClueCollection.h"

#include <algorithm>
#include <charconv>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "clues/CluePhrase.h"
#include "search/core/SearchLimits.h"

namespace {

constexpr char kOpenQuote = '\xAB';   // «
constexpr char kCloseQuote = '\xBB';  // »

bool StartsAsPrinted(char c) {
    const auto code = static_cast<unsigned char>(c);
    return HiRus.contains(c) || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || c == kOpenQuote;
}

// Why a clue text (cp1251) cannot be printed as a clue, in UTF-8, or empty.
std::string ClueTextProblem(std::string_view text, std::size_t limit, bool mayEndInDot, std::string_view answer) {
    if (text.empty())
        return "пустое определение";
    if (text.size() > limit)
        return "длиннее " + std::to_string(limit) + " знаков";
    if (!StartsAsPrinted(text.front()))
        return "начинается не с заглавной буквы";
    // A final dot is accepted only where the caller allows it, as it does for the short clue;
    // three dots pass either way.
    if (text.back() == '.' && !mayEndInDot && !text.ends_with("..."))
        return "кончается точкой";
    if (text.back() == ' ' || text.back() == ',')
        return "кончается пробелом или запятой";
    for (char c : text) {
        // The cast matters where char is signed: cp1251 Cyrillic letters would be negative there
        // and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == ';' || c == '"' || c == '(' || c == ')')
            return "управляющий знак, точка с запятой, скобка или прямые кавычки";
    }
    if (std::count(text.begin(), text.end(), kOpenQuote) != std::count(text.begin(), text.end(), kCloseQuote))
        return "кавычки не закрыты";
    if (ClueGivesAnswerAway(text, answer))
        return "называет ответ или его корень";
    return {};
}

struct TParsedLine {
    TCollectionClue Clue;
    std::string Key;
};

// One line of the file, or the reason it is none (UTF-8).
bool ParseLine(std::string_view line, TCollectionRules rules, TParsedLine& parsed, std::string& reason) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Splitting stops at five fields, which is enough to tell that a line has too many. A trailing
    // tab adds an empty field, so a three-field line ending in a tab has four and fails at the
    // fame.
    while (fields.size() < 5) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    if (fields.size() != 3 && fields.size() != 4) {
        reason = "нужно три поля через табуляцию (слово, определение, краткое) и, для имени, известность";
        return false;
    }
    bool ok = false;
    const std::string answer = Utf8ToCp1251(fields[0], &ok);
    if (!ok || answer.size() < kMinWordLength || answer.size() > kMaxWordLength ||
        !std::all_of(answer.begin(), answer.end(), [](char c) { return HiRus.contains(c); })) {
        reason = "слово не из " + std::to_string(kMinWordLength) + "-" + std::to_string(kMaxWordLength) +
                 " заглавных русских букв";
        return false;
    }
    if (fields[1].empty() || fields[2].empty()) {
        reason = "пустое определение";
        return false;
    }
    if (rules == TCollectionRules::Every) {
        const std::string clue = Utf8ToCp1251(fields[1], &ok);
        // The second conversion runs only when the first succeeded, as it would otherwise
        // overwrite ok and hide the first failure.
        const std::string shortClue = ok ? Utf8ToCp1251(fields[2], &ok) : std::string();
        if (!ok) {
            reason = "в определении знак вне Windows-1251";
            return false;
        }
        std::string problem = ClueTextProblem(clue, kMaxCollectionClue, false, answer);
        if (problem.empty())
            problem = ClueTextProblem(shortClue, kMaxCollectionShortClue, true, answer);
        if (!problem.empty()) {
            reason = problem;
            return false;
        }
    }
    int fame = 0;
    if (fields.size() == 4) {
        const std::string_view digits = fields[3];
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fame);
        // The end check refuses digits followed by anything else: "50x" parses as 50 but stops one
        // character short.
        if (error != std::errc() || end != digits.data() + digits.size() || fame < 1 || fame > 100) {
            reason = "известность не число от 1 до 100";
            return false;
        }
    }
    parsed.Clue = {answer, std::string(fields[1]), std::string(fields[2]), fame};
    parsed.Key = CollectionKey(answer);
    return true;
}

}  // namespace

std::string CollectionKey(std::string_view answer) {
    return WithoutYo(UpString(std::string(answer)));
}

TClueCollection TClueCollection::Read(std::string_view utf8, std::vector<TCollectionProblem>* problems,
                                      TCollectionRules rules) {
    TClueCollection collection;
    auto report = [&](std::size_t line, std::string reason) {
        if (problems)
            problems->push_back({line, std::move(reason)});
    };
    if (utf8.size() > kMaxCollectionBytes) {
        report(0, "файл больше " + std::to_string(kMaxCollectionBytes >> 20) + " МБ");
        return collection;
    }
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        // For a last line without a newline this is one past the size, which still ends the loop.
        start = end + 1;
        // Blank and comment lines are counted too, so a reported number matches the line in the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (!IsValidUtf8(line)) {
            report(number, "строка не в UTF-8");
            continue;
        }
        TParsedLine parsed;
        std::string reason;
        if (!ParseLine(line, rules, parsed, reason)) {
            report(number, reason);
            continue;
        }
        // Compared by key, with Ё read as Е: ЁЛКА has the key ЕЛКА and may stand before ЕЛЬНИК.
        // Equal keys pass here and go on to the limit below.
        if (!collection.keys_.empty() && parsed.Key < collection.keys_.back()) {
            report(number, "нарушен порядок слов: " + Cp1251ToUtf8(parsed.Clue.Answer) + " после " +
                               Cp1251ToUtf8(collection.lines_.back().Answer));
            continue;
        }
        const std::size_t held = collection.keys_.size();
        const auto before = static_cast<std::size_t>(kMaxCollectionLinesOfAnswer);
        // Sorted keys put equal ones side by side, so looking at the last two is enough: with ДОМ
        // and ДОМ held, a third ДОМ is refused. The size test comes first because the range would
        // otherwise start before the beginning.
        if (held >= before && std::all_of(collection.keys_.end() - before, collection.keys_.end(),
                                          [&](const std::string& key) { return key == parsed.Key; })) {
            report(number, "больше двух строк для одного слова");
            continue;
        }
        // Both vectors grow together; Find relies on a key and its clue having the same index.
        collection.keys_.push_back(std::move(parsed.Key));
        collection.lines_.push_back(std::move(parsed.Clue));
    }
    return collection;
}

std::span<const TCollectionClue> TClueCollection::Find(std::string_view answer) const {
    const std::string key = CollectionKey(answer);
    const auto [first, last] = std::equal_range(keys_.begin(), keys_.end(), key);
    // Key positions become positions in lines_: for keys А, Б, Б, В a search for Б gives offset 1
    // and length 2. The span points into the collection, so it must not outlive it.
    return {lines_.data() + (first - keys_.begin()), static_cast<std::size_t>(last - first)};
}
