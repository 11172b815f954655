/*
 * Tells whether a word can be clued: the library's answers are copied into a set at construction,
 * and a lookup then tries the collection, that set and the word's dictionary line. The fill gets
 * this lookup as a callback together with the dictionaries it applies to.
 */
#include "clues/ClueAvailability.h"

#include <filesystem>

#include "basics/Cp1251.h"
#include "clues/ClueCollection.h"
#include "clues/ClueLibrary.h"
#include "clues/CluePhrase.h"
#include "search/core/Entry.h"

TClueAvailability::TClueAvailability(const TClueCollection* collection, TClueLibrary* library)
    : collection_(collection) {
    std::vector<std::string> answers;
    std::string error;
    if (library && library->Answers(answers, error))
        for (const std::string& answer : answers)
            libraryAnswers_.insert(Utf8ToCp1251(answer));
}

bool TClueAvailability::HasClue(std::string_view word, std::string_view line) const {
    if (collection_ && collection_->Holds(word))
        return true;
    // The set compares exact bytes, so Ё and Е differ here, while the collection's lookup folds
    // them together.
    if (libraryAnswers_.contains(std::string(word)))
        return true;
    return !ClueOfDefinition(EntryDefinition(line), word).empty();
}

TClueCheck FillClueCheck(const TClueAvailability& availability, const std::vector<TDictionaryFile>& dictionaries,
                         const std::string& programFolder) {
    TClueCheck check;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(programFolder, error);
    for (const TDictionaryFile& dictionary : dictionaries) {
        const std::filesystem::path path = std::filesystem::weakly_canonical(dictionary.Path, error);
        // Just the immediate parent is compared, so a dictionary in a subfolder does not count as
        // a default one.
        if (!error && path.parent_path() == folder)
            check.DefaultDictionaries.push_back(dictionary.Path);
    }
    check.HasClue = [&availability](std::string_view word, std::string_view line) {
        return availability.HasClue(word, line);
    };
    return check;
}
