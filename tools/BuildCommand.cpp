// lexidic build [--method none|rle|lzh|lh5] [--encoding utf-8|cp1251] -o OUT INPUT...
// Reads entry lines ("word definition"), groups them by the length of their word into the
// members "N.dic", writes the archive beside OUT, reads every member back and compares it, and
// only then puts the archive in place.
// A line may end in a tab and a score 0-100 ("кот домашнее животное\t72"): the scores go to
// the members "N.scores" beside "N.dic", one line per entry line, and an entry given none
// there takes the middle score. Without any score no such member is written. Lines that cannot be stored are reported with their
// file and line number and left out; nothing is dropped without a word on standard error.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <unistd.h>

#include "archive/ArchiveWriter.h"
#include "archive/Compress.h"
#include "basics/Cp1251.h"
#include "search/core/Entry.h"
#include "search/core/EntryScores.h"
#include "search/core/SearchLimits.h"
#include "puzzle/WriteTarget.h"
#include "tools/Commands.h"
#include "tools/ToolOutput.h"

namespace {

struct TBuildOptions {
    TCompressionMethod method = coLZH5;
    bool utf8 = true;
    std::string output;
    std::vector<std::string> inputs;
};

std::optional<TBuildOptions> ParseOptions(const TArgs& args) {
    static const std::map<std::string, TCompressionMethod> methods = {
        {"none", coNone}, {"rle", coRLE}, {"lzh", coLZH}, {"lh5", coLZH5}};
    TBuildOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--method" && hasValue) {
            const auto it = methods.find(args[++i]);
            if (it == methods.end())
                return std::nullopt;
            options.method = it->second;
        } else if (arg == "--encoding" && hasValue) {
            const std::string& value = args[++i];
            if (value != "utf-8" && value != "cp1251")
                return std::nullopt;
            options.utf8 = value == "utf-8";
        } else if (arg == "-o" && hasValue) {
            options.output = args[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return std::nullopt;
        } else {
            options.inputs.push_back(arg);
        }
    }
    if (options.output.empty() || options.inputs.empty())
        return std::nullopt;
    return options;
}

// Lines cut at CR, LF or CR LF. Unlike the dictionary reader, a NUL byte does not end the text
// here: it stays in its line, which is then reported instead of silently losing the rest.
std::vector<std::string_view> CutLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return lines;
}

struct TEntries {
    std::map<std::size_t, std::string> members;  // word length -> member text
    std::map<std::size_t, std::string> scores;   // word length -> a score line per entry line
    bool scored = false;
    std::size_t lines = 0;
    std::size_t skipped = 0;
};

// The entry line and its score when the line ends in a tab and a number 0-100.
std::pair<std::string_view, std::optional<int>> SplitScore(std::string_view line) {
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos)
        return {line, std::nullopt};
    const std::string_view digits = line.substr(tab + 1);
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return {line, std::nullopt};
    const int score = std::stoi(std::string(digits));
    if (score > kMaxScore)
        return {line, std::nullopt};
    return {line.substr(0, tab), score};
}

// Whether what follows the line's last tab was meant as a score though it is none ("101",
// "-1", " 40", "1e2", "4.5"): such a line is told, not built with the attempt in its
// definition. Words after the tab stay part of the definition.
bool LooksLikeAScore(std::string_view line) {
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos)
        return false;
    std::string_view tail = line.substr(tab + 1);
    while (!tail.empty() && (tail.front() == ' ' || tail.back() == ' '))
        tail = tail.front() == ' ' ? tail.substr(1) : tail.substr(0, tail.size() - 1);
    return !tail.empty() && tail.find_first_not_of("0123456789+-.eE") == std::string_view::npos &&
           tail.find_first_of("0123456789") != std::string_view::npos;
}

void AddFile(const std::string& path, std::string_view text, bool utf8, TEntries& entries) {
    if (utf8 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const std::vector<std::string_view> lines = CutLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto skip = [&](const std::string& why) {
            ReportError(path + ":" + std::to_string(n + 1) + ": skipped: " + why);
            ++entries.skipped;
        };
        if (lines[n].empty())
            continue;
        if (lines[n].find('\0') != std::string_view::npos) {
            skip("the line holds a NUL byte");
            continue;
        }
        bool ok = true;
        const std::string line = utf8 ? Utf8ToCp1251(lines[n], &ok) : std::string(lines[n]);
        if (!ok) {
            skip("characters outside Windows-1251 or malformed UTF-8");
            continue;
        }
        if (line.size() > kMaxEntryLineBytes) {
            skip("longer than " + std::to_string(kMaxEntryLineBytes) + " bytes, which the search never reads");
            continue;
        }
        const auto [entry, score] = SplitScore(line);
        if (!score && LooksLikeAScore(line)) {
            skip("the score after the last tab is no whole number 0-" + std::to_string(kMaxScore) + ": \"" +
                 line.substr(line.rfind('\t') + 1, 20) + "\"");
            continue;
        }
        const std::string word = EntryWord(entry);
        if (word.empty()) {
            skip("the line does not begin with a Cyrillic letter");
            continue;
        }
        entries.members[word.size()] += std::string(entry) + "\r\n";
        entries.scores[word.size()] += std::to_string(score.value_or(kMiddleScore)) + "\r\n";
        entries.scored = entries.scored || score.has_value();
        ++entries.lines;
    }
}

// Every member read back through the reader equals what was meant to be stored.
void Verify(const std::string& path, const std::vector<TArchiveMember>& members) {
    for (const TArchiveMember& m : members) {
        TMemoryStream out;
        TCompress().ExpandStreamFromArchive(path, out, m.Name);
        if (out.Bytes() != m.Data)
            throw std::runtime_error("member " + m.Name + " reads back differently");
    }
}

} // namespace

int BuildCommand(const TArgs& args) {
    const std::optional<TBuildOptions> options = ParseOptions(args);
    if (!options)
        return ExitUsage;

    const TTargetVerdict verdict = CheckMadeListTarget(options->output, options->inputs);
    if (verdict != TTargetVerdict::Writable) {
        ReportError("lexidic: " + options->output + " " + WriteTargetReason(verdict));
        return ExitFailure;
    }
    TEntries entries;
    for (const std::string& input : options->inputs) {
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            ReportError("lexidic: cannot read " + input);
            return ExitFailure;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            ReportError("lexidic: cannot read " + input);
            return ExitFailure;
        }
        AddFile(input, text, options->utf8, entries);
    }

    std::vector<TArchiveMember> members;
    for (auto& [length, text] : entries.members)
        members.push_back({std::to_string(length) + ".dic", std::move(text), options->method});
    if (entries.scored) {
        for (auto& [length, text] : entries.scores)
            members.push_back({ScoresMemberName(static_cast<int>(length)), std::move(text), options->method});
    }

    const std::string temporary = options->output + ".tmp" + std::to_string(::getpid());
    try {
        const std::string image = BuildArchive(members);
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(image.data(), static_cast<std::streamsize>(image.size()));
            out.close();
            if (!out)
                throw std::runtime_error("cannot write " + temporary);
        }
        Verify(temporary, members);
        std::filesystem::rename(temporary, options->output);
    } catch (const std::exception& e) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        ReportException(e);
        return ExitFailure;
    }
    const std::string summary = options->output + ": " + std::to_string(entries.lines) + " entries in " +
                                std::to_string(entries.members.size()) + " members, method " +
                                CompressionCodes[options->method] + ", verified; " +
                                std::to_string(entries.skipped) + " lines skipped\n";
    return WriteStdout(summary) ? ExitOk : ExitFailure;
}
