// libFuzzer target: the pattern search with an arbitrary pattern over a fixed set of
// dictionaries written once at start-up: sound archives of every method and a plain-text list
// (whose fitting lines are known in advance), damaged archives, the reader's fixture files,
// and two items that are no file. The first input byte ticks groups of dictionaries, the rest
// is the pattern. A search must report only the missing files, give sorted lines that all fit
// and the distinct words of those lines, and find exactly the lines a plain reading gives:
// the member expanded whole into memory, or, when that fails, the file's lines after the
// first. For the sound dictionaries those lines are also the texts they were written from.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archive/ArchiveWriter.h"
#include "archive/Compress.h"
#include "archive/Exceptions.h"
#include "basics/Cp1251.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceLines.h"
#include "search/core/Collation.h"
#include "search/core/Entry.h"
#include "search/core/FindWords.h"
#include "search/core/PlainTextEntry.h"

namespace {

namespace fs = std::filesystem;

// Groups of dictionaries, one bit of the first input byte each.
enum TGroup : unsigned {
    grLh5 = 1u << 0,
    grRle = 1u << 1,
    grLzhAndStored = 1u << 2,
    grPlain = 1u << 3,
    grDamaged = 1u << 4,
    grFixtures = 1u << 5,
    grMissing = 1u << 6,
    grFolder = 1u << 7,
};
constexpr unsigned kNoFileGroups = grMissing | grFolder;

// The lines of a member of length n as the search takes them: a line whose word is longer is
// damage in a member and is not offered.
std::vector<std::string> MemberEntries(std::vector<std::string> lines, int n) {
    std::erase_if(lines, [n](const std::string& line) { return EntryWord(line).size() > static_cast<std::size_t>(n); });
    return lines;
}

struct TFuzzDictionary {
    TFuzzDictionary(std::string path, unsigned group) : Path(std::move(path)), Group(group) {}

    std::string Path;
    unsigned Group;
    // The entry lines the search reads for each word length 2 to 30.
    std::map<int, std::vector<std::string>> Lines;
};

// Removes the dictionaries' folder when the process ends.
struct TFuzzFolder {
    std::string Path;
    ~TFuzzFolder() {
        std::error_code ignored;
        if (!Path.empty())
            fs::remove_all(Path, ignored);
    }
};

TFuzzFolder folder;
std::vector<TFuzzDictionary> dictionaries;

std::string W(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

// Entry lines of many shapes: definitions, capitals, ё and е, a proper name, a word with a
// hyphen, Latin letters, lines that begin with no letter.
std::vector<std::string> SampleLines() {
    const char* lines[] = {
        "кот домашнее животное", "кит морской", "КОТ", "ёж лесной", "еж колючий", "ЁЖ", "яд", "ЯД",
        "ум", "сон", "сны", "мир и покой", "Москва столица", "аБв", "кот-баюн герой сказок", "котёнок",
        "колобок", "слово", "Слово", "крона дерева", "весна", "берёза дерево", "ёлка", "елка", "дом",
        "дым", "луна", "солнце", "звезда", "abc latin", "-ты", "12345", "x", "",
        "превысокомногорассмотрительст", "достопримечательность места",
    };
    std::vector<std::string> out;
    for (const char* line : lines)
        out.push_back(W(line));
    return out;
}

// The length of a line's first blank-delimited token: the member the line belongs in.
int TokenLength(const std::string& line) {
    return static_cast<int>(line.substr(0, line.find(' ')).size());
}

// Line breaks of every kind in turn, and a last line without one when asked.
std::string JoinLines(const std::vector<std::string>& lines, bool lastBreak) {
    const char* breaks[] = {"\r\n", "\n", "\r"};
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || lastBreak)
            text += breaks[i % 3];
    }
    return text;
}

// The lines of member n.dic: the sample lines whose token has n characters, and lines that
// fit blanks only: punctuation, block characters, Latin letters.
std::vector<std::string> MemberLines(int n, const std::vector<std::string>& samples) {
    std::vector<std::string> lines;
    for (const std::string& line : samples)
        if (TokenLength(line) == n)
            lines.push_back(line);
    lines.push_back(std::string(static_cast<std::size_t>(n), '-'));
    lines.push_back(std::string(static_cast<std::size_t>(n), '\xB7'));
    lines.push_back(std::string(static_cast<std::size_t>(n), 'q') + " latin");
    return lines;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FuzzCheck(out.good(), "a dictionary of the fuzz set is written");
}

// A sound archive holding the members 2.dic to 30.dic (some left out) with the given method;
// with a second method, 5.dic comes twice (its name in capitals the second time), and both
// are read one after the other.
TFuzzDictionary SoundArchive(const std::string& name, unsigned group, TCompressionMethod method,
                             bool secondFive, TCompressionMethod second = coNone) {
    const std::vector<std::string> samples = SampleLines();
    TFuzzDictionary dictionary{folder.Path + "/" + name, group};
    std::vector<TArchiveMember> members;
    std::map<int, std::string> texts;
    for (int n = 2; n <= 30; ++n) {
        if (n % 7 == 6)  // lengths without a member contribute nothing
            continue;
        // Odd lengths end without a final break: the last line is read all the same.
        texts[n] = JoinLines(MemberLines(n, samples), n % 2 == 0);
        members.push_back({std::to_string(n) + ".dic", texts[n], method});
    }
    if (secondFive) {
        const std::string extra = JoinLines({W("пятое слово"), W("ПЯТЬЁ"), "55555"}, true);
        members.push_back({"5.DIC", extra, second});
        // The first 5.dic ends with no break, so its last line runs on into the second.
        texts[5] += extra;
    }
    for (const auto& [n, text] : texts)
        dictionary.Lines[n] = MemberEntries(ReferenceLines(text), n);
    WriteBytes(dictionary.Path, BuildArchive(members));
    return dictionary;
}

TFuzzDictionary PlainList() {
    TFuzzDictionary dictionary{folder.Path + "/plain.dic", grPlain};
    std::vector<std::string> lines = {W("Словарь без архива: первая строка не слово")};
    for (const std::string& line : SampleLines())
        lines.push_back(line);
    const std::string text = JoinLines(lines, true);
    WriteBytes(dictionary.Path, text);
    lines = ReferenceLines(text);
    lines.erase(lines.begin());
    // The lines that are no entries (no leading letter, a control byte) are not read.
    std::erase_if(lines, [](const std::string& line) { return !IsPlainTextEntry(line); });
    for (int n = 2; n <= 30; ++n)
        dictionary.Lines[n] = lines;
    return dictionary;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FuzzCheck(!in.bad(), "a dictionary of the fuzz set is read back");
    return bytes;
}

// The lines of one length as the simplest reading gives them: the member expanded whole into
// memory; when the reader fails (with one of its own exceptions, anything else is a fault),
// the whole file read as text, without its first line and the lines that are no entries.
std::vector<std::string> PlainReading(const std::string& path, int n) {
    TMemoryStream member;
    try {
        TCompress().ExpandStreamFromArchive(path, member, std::to_string(n) + ".dic");
        return MemberEntries(ReferenceLines(member.Bytes()), n);
    } catch (const Exception&) {
    }
    std::vector<std::string> lines = ReferenceLines(ReadBytes(path));
    if (!lines.empty())
        lines.erase(lines.begin());
    // A plain text's lines that are no entries (no leading letter, a control byte) are not read.
    std::erase_if(lines, [](const std::string& line) { return !IsPlainTextEntry(line); });
    return lines;
}

// Archives spoilt in the ways a file can be: cut short (inside its header too), a changed byte
// in packed data or in a checksum, a locked member, a wrong identifier; and files too short for
// a header, an empty one and a small plain text. The search reads them as plain text.
std::vector<TFuzzDictionary> DamagedArchives() {
    const std::vector<std::string> samples = SampleLines();
    std::vector<TArchiveMember> members;
    for (int n = 2; n <= 12; ++n)
        members.push_back({std::to_string(n) + ".dic", JoinLines(MemberLines(n, samples), true), coLZH5});
    const std::string lh5 = BuildArchive(members);
    for (TArchiveMember& m : members)
        m.Method = coLZH;
    const std::string lzh = BuildArchive(members);
    for (TArchiveMember& m : members)
        m.Locked = 1;
    const std::string locked = BuildArchive(members);

    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back("cut-lh5.dic", lh5.substr(0, lh5.size() / 2));
    std::string flippedData = lh5;
    for (std::size_t at = 60; at < flippedData.size(); at += 97)
        flippedData[at] = static_cast<char>(flippedData[at] ^ 0x5A);
    files.emplace_back("flipped-lh5.dic", flippedData);
    std::string flippedLzh = lzh;
    for (std::size_t at = 50; at < flippedLzh.size(); at += 61)
        flippedLzh[at] = static_cast<char>(flippedLzh[at] ^ 0x81);
    files.emplace_back("flipped-lzh.dic", flippedLzh);
    std::string badChecksum = lh5;
    badChecksum[21 + 17] = static_cast<char>(badChecksum[21 + 17] + 1);  // first member's checksum
    files.emplace_back("bad-checksum.dic", badChecksum);
    files.emplace_back("locked.dic", locked);
    std::string wrongId = lzh;
    wrongId[4] = '\x1B';
    files.emplace_back("wrong-id.dic", wrongId);
    files.emplace_back("cut-header.dic", lh5.substr(0, 20));
    files.emplace_back("empty.dic", "");
    files.emplace_back("short-plain.dic", "\xF1\xEB\xEE\xE2\xE0\xF0\xFC\n\xEA\xEE\xF2\n\xEF\xB8\xF1");  // словарь, кот, пёс

    std::vector<TFuzzDictionary> out;
    for (const auto& [name, bytes] : files) {
        out.push_back({folder.Path + "/" + name, grDamaged});
        WriteBytes(out.back().Path, bytes);
        for (int n = 2; n <= 30; ++n)
            out.back().Lines[n] = PlainReading(out.back().Path, n);
    }
    return out;
}

std::vector<TFuzzDictionary> FixtureCopies() {
    std::vector<fs::path> fixtures;
    for (const fs::directory_entry& entry : fs::directory_iterator(LEXI_FUZZ_ARCHIVE_FIXTURES))
        // The fixture that expands up to the reader's limit of many MB is left out: the unit
        // tests cover it, and here it would slow every search of its length a hundredfold.
        if (entry.path().extension() == ".dic" && entry.path().filename().string().rfind("EExpandedTooLarge", 0) != 0)
            fixtures.push_back(entry.path());
    FuzzCheck(!fixtures.empty(), "the archive fixtures are found");
    std::sort(fixtures.begin(), fixtures.end());
    std::vector<TFuzzDictionary> out;
    for (const fs::path& fixture : fixtures) {
        out.push_back({folder.Path + "/fixture-" + fixture.filename().string(), grFixtures});
        fs::copy_file(fixture, out.back().Path);
        for (int n = 2; n <= 30; ++n)
            out.back().Lines[n] = PlainReading(out.back().Path, n);
    }
    return out;
}

void WriteDictionaries() {
    char templ[] = "/tmp/lexigrid-fuzz-findwords-XXXXXX";
    FuzzCheck(::mkdtemp(templ) != nullptr, "a temporary folder is made");
    folder.Path = templ;
    dictionaries.push_back(SoundArchive("sound-lh5.dic", grLh5, coLZH5, false));
    dictionaries.push_back(SoundArchive("sound-rle.dic", grRle, coRLE, true, coRLE));
    dictionaries.push_back(SoundArchive("sound-lzh.dic", grLzhAndStored, coLZH, true, coNone));
    dictionaries.push_back(SoundArchive("sound-stored.dic", grLzhAndStored, coNone, false));
    dictionaries.push_back(PlainList());
    // The plain reading of a sound dictionary is the text it was written from.
    for (const TFuzzDictionary& d : dictionaries)
        for (int n = 2; n <= 30; ++n) {
            const auto written = d.Lines.find(n);
            FuzzCheck(PlainReading(d.Path, n) == (written == d.Lines.end() ? std::vector<std::string>{} : written->second),
                      "a sound dictionary reads back as written");
        }
    for (TFuzzDictionary& d : DamagedArchives())
        dictionaries.push_back(std::move(d));
    for (TFuzzDictionary& d : FixtureCopies())
        dictionaries.push_back(std::move(d));
    dictionaries.push_back({folder.Path + "/missing.dic", grMissing});
    dictionaries.push_back({folder.Path + "/folder.dic", grFolder});
    fs::create_directory(dictionaries.back().Path);
}

// A capital for each small Cyrillic letter (ё included), every other byte unchanged.
char Capital(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0xE0)
        return static_cast<char>(u - 0x20);
    return u == 0xB8 ? '\xA8' : c;
}

bool Fits(std::string_view pattern, std::string_view line) {
    if (line.size() < pattern.size())
        return false;
    for (std::size_t k = 0; k < pattern.size(); ++k)
        if (pattern[k] != ' ' && Capital(pattern[k]) != Capital(line[k]))
            return false;
    return true;
}

// The lines of a dictionary that fit the pattern.
void FittingLines(const TFuzzDictionary& d, std::string_view pattern, std::vector<std::string>& out) {
    const auto member = d.Lines.find(static_cast<int>(pattern.size()));
    if (member == d.Lines.end())
        return;
    for (const std::string& line : member->second)
        if (Fits(pattern, line))
            out.push_back(line);
}

bool SameLinesInAnyOrder(std::vector<std::string> a, std::vector<std::string> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

void CheckRefusedLength(std::size_t length, bool ran, const std::vector<std::string>& messages,
                        const TStringList& found, const TStringList& words) {
    FuzzCheck(!ran, "a pattern of a refused length is not searched");
    const std::string expected = W(length < 2 ? "Ошибка: длина слова меньше 2" : "Ошибка: длина слова больше 30");
    FuzzCheck(messages == std::vector<std::string>{expected}, "a refused length gives its one message");
    FuzzCheck(found.Count() == 1 && found[0] == "before" && words.Count() == 1 && words[0] == "before",
              "a refused length leaves the lists as they were");
}

void CheckResult(std::string_view pattern, unsigned ticked, const TStringList& found, const TStringList& words) {
    const TCollation& collation = TCollation::Russian();
    for (std::size_t i = 0; i < found.Count(); ++i) {
        FuzzCheck(Fits(pattern, found[i]), "every found line fits the pattern");
        FuzzCheck(i == 0 || collation.Compare(found[i - 1], found[i]) <= 0, "the found lines are sorted");
    }
    for (std::size_t i = 1; i < words.Count(); ++i)
        FuzzCheck(collation.Compare(words[i - 1], words[i]) < 0, "the words are sorted and distinct");
    FuzzCheck(words.Count() <= found.Count(), "no more words than lines");
    std::vector<bool> wordUsed(words.Count(), false);
    for (const std::string& line : found.Strings()) {
        const std::string word = EntryWord(line);
        const auto at = std::lower_bound(words.Strings().begin(), words.Strings().end(), word,
            [&](const std::string& a, const std::string& b) { return collation.Compare(a, b) < 0; });
        FuzzCheck(at != words.Strings().end() && collation.Compare(*at, word) == 0,
                  "the word of every found line is listed");
        wordUsed[static_cast<std::size_t>(at - words.Strings().begin())] = true;
    }
    FuzzCheck(std::all_of(wordUsed.begin(), wordUsed.end(), [](bool used) { return used; }),
              "every listed word is the word of a found line");

    std::vector<std::string> expected;
    for (const TFuzzDictionary& d : dictionaries)
        if (ticked & d.Group)
            FittingLines(d, pattern, expected);
    FuzzCheck(SameLinesInAnyOrder(expected, found.Strings()), "the search finds the lines a plain reading fits");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteDictionaries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned ticked = data[0];
    const std::string pattern(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<TDictionaryFile> menu;
    std::vector<std::string> expectedMessages;
    for (const TFuzzDictionary& d : dictionaries) {
        const bool checked = (ticked & d.Group) != 0;
        menu.push_back({d.Path, checked});
        if (checked && (d.Group & kNoFileGroups))
            expectedMessages.push_back(W("Не могу найти файл ") + DisplayPath(d.Path));
    }

    TStringList found;
    found.Add("before");
    TStringList words(true, TStringList::TDuplicates::dupIgnore);
    words.Add("before");
    std::vector<std::string> messages;
    const bool ran = FindWords(pattern, menu, found, words,
                               [&](const std::string& text) { messages.push_back(text); });
    if (pattern.size() < 2 || pattern.size() > 30) {
        CheckRefusedLength(pattern.size(), ran, messages, found, words);
        return 0;
    }
    FuzzCheck(ran, "a pattern of 2 to 30 characters is searched");
    FuzzCheck(messages == expectedMessages, "the only messages name the ticked items that are no file");

    std::string upper = pattern;
    for (char& c : upper)
        c = Capital(c);
    CheckResult(upper, ticked, found, words);
    return 0;
}
