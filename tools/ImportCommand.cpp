// lexidic import hunspell DIC AFF --nouns FLAGS[:ENDINGS]... [-o OUT]
// lexidic import mythes DAT [-o OUT]
// Turns a Debian word list into entry lines, Windows-1251, one per line (CR LF), the input of
// "lexidic build --encoding cp1251": the common nouns of a hunspell list (each --nouns names
// affix flags marking noun stems in the nominative singular, optionally only for stems
// ending in one of the UTF-8 letters after the colon; see search/core/HunspellImport.h), or the
// headwords of a MyThes thesaurus with their synonyms as the definition.
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "search/core/HunspellImport.h"
#include "search/core/MythesImport.h"
#include "search/core/TextEncoding.h"
#include "tools/Commands.h"
#include "tools/ToolOutput.h"

namespace {

struct TImportOptions {
    std::string format;
    std::vector<std::string> files;
    std::vector<TNounFlags> nouns;
    std::string output;  // empty: standard output
};

bool ParseOptions(const TArgs& args, TImportOptions& options) {
    if (args.empty())
        return false;
    options.format = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--nouns" && i + 1 < args.size()) {
            const std::string& nounFlags = args[++i];
            const std::size_t colon = nounFlags.find(':');
            TNounFlags nouns{nounFlags.substr(0, colon), colon == std::string::npos ? "" : nounFlags.substr(colon + 1)};
            if (nouns.Flags.empty())
                return false;
            options.nouns.push_back(nouns);
        } else if (args[i] == "-o" && i + 1 < args.size()) {
            options.output = args[++i];
        } else if (!args[i].empty() && args[i][0] != '-') {
            options.files.push_back(args[i]);
        } else {
            return false;
        }
    }
    if (options.format == "hunspell")
        return options.files.size() == 2 && !options.nouns.empty();
    if (options.format == "mythes")
        return options.files.size() == 1 && options.nouns.empty();
    return false;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void WriteLines(const std::vector<std::string>& lines, const std::string& output) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    if (output.empty()) {
        if (!WriteStdout(text))
            throw std::runtime_error("cannot write the standard output");
        return;
    }
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + output);
}

}  // namespace

int ImportCommand(const TArgs& args) {
    TImportOptions options;
    if (!ParseOptions(args, options))
        return ExitUsage;
    try {
        if (options.format == "hunspell") {
            const std::string encoding = HunspellEncoding(ReadFile(options.files[1]));
            WriteLines(HunspellNouns(ToUtf8(ReadFile(options.files[0]), encoding), options.nouns), options.output);
        } else {
            const std::string dat = ReadFile(options.files[0]);
            WriteLines(MythesEntries(ToUtf8(dat, MythesEncoding(dat))), options.output);
        }
    } catch (const std::exception& e) {
        ReportError(std::string("lexidic import: ") + e.what());
        return ExitFailure;
    }
    return ExitOk;
}
