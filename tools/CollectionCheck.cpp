// lexidic clues check COLLECTION --dir DIR
// The build's check of the clue collection: every line as the program reads it, and every
// answer a word of the dictionaries of DIR (a famous name enters the names dictionary from the
// collection itself, so it is checked the same). Each problem goes to standard error as
// COLLECTION:LINE: reason; exit 0 when there is none, 1 otherwise or when a file cannot be read.
#include <unordered_set>

#include "clues/ClueCollection.h"
#include "fill/FillWords.h"
#include "search/core/DictionaryFolders.h"
#include "search/core/SearchLimits.h"
#include "basics/Cp1251.h"
#include "tools/Commands.h"
#include "tools/CollectionCheck.h"
#include "tools/ImportFiles.h"
#include "tools/ToolOutput.h"

int CheckCollection(const std::string& path, const std::string& folder) {
    std::string text;
    try {
        text = ReadImportFile(path);
    } catch (const std::exception& e) {
        ReportError(std::string("lexidic clues: ") + e.what());
        return ExitFailure;
    }
    std::vector<TCollectionProblem> problems;
    const TClueCollection collection = TClueCollection::Read(text, &problems);
    std::vector<TDictionaryFile> dictionaries;
    for (const std::string& dictionary : DictionaryPaths({folder}))
        dictionaries.push_back({dictionary, true});
    std::vector<int> lengths;
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        lengths.push_back(length);
    std::unordered_set<std::string> known;
    for (const std::string& word : GatherFillWords(dictionaries, lengths, nullptr))
        known.insert(CollectionKey(word));
    std::size_t unknown = 0;
    for (const TCollectionClue& line : collection.Lines())
        if (!known.contains(CollectionKey(line.Answer)) && ++unknown <= kMaxReportedUnknown)
            ReportError(path + ": " + Cp1251ToUtf8(line.Answer) + ": no dictionary of " + folder + " holds the word");
    for (const TCollectionProblem& problem : problems)
        ReportError(path + ":" + std::to_string(problem.Line) + ": " + problem.Reason);
    if (unknown > kMaxReportedUnknown)
        ReportError(path + ": " + std::to_string(unknown) + " words no dictionary holds");
    return problems.empty() && unknown == 0 ? ExitOk : ExitFailure;
}
