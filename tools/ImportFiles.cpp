/*
 * Reads the import commands' source files whole into memory and writes the finished lines as one
 * block, with failures thrown as std::runtime_error. The commands call RefuseMadeListTarget before
 * they read their sources, because WriteImportLines empties an existing output as soon as it opens
 * it.
 */
#include "tools/ImportFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "puzzle/WriteTarget.h"
#include "tools/ToolOutput.h"

std::string ReadImportFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void RefuseMadeListTarget(const std::string& output, const std::vector<std::string>& sources) {
    if (output.empty())
        return;
    const TTargetVerdict verdict = CheckMadeListTarget(output, sources);
    if (verdict != TTargetVerdict::Writable)
        throw std::runtime_error(output + " " + WriteTargetReason(verdict));
}

void WriteImportLines(const std::vector<std::string>& lines, const std::string& output) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    if (output.empty()) {
        if (!WriteStdout(text))
            throw std::runtime_error("cannot write the standard output");
        return;
    }
    // Binary mode keeps each CR LF as built; a text stream on Windows would turn it into CR CR LF.
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only now, as well as a failed open.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + output);
}

TNounFlags ParseNounFlags(const std::string& option) {
    const std::size_t colon = option.find(':');
    // "AB:xy" gives "AB" and "xy"; without a colon substr takes the whole option. ":xy" gives
    // empty flags, which the option parsers refuse.
    return {option.substr(0, colon), colon == std::string::npos ? "" : option.substr(colon + 1)};
}

TLexiconFiles ReadLexiconFolder(const std::string& folder) {
    return {ReadImportFile(folder + "/words.dawg"), ReadImportFile(folder + "/paradigms.array"),
            ReadImportFile(folder + "/suffixes.json"), ReadImportFile(folder + "/gramtab-opencorpora-int.json"),
            ReadImportFile(folder + "/meta.json")};
}
