// lexidic: reads, lists and builds the dictionary archives of Lexigrid.
#include <cstring>
#include <iostream>

#include "tools/Commands.h"

namespace {

struct TCommand {
    const char* name;
    // Receives the words after the command name and returns the process exit status.
    int (*run)(const TArgs&);
};

constexpr TCommand Commands[] = {
    {"list", ListCommand},
    {"extract", ExtractCommand},
    {"build", BuildCommand},
    {"find", FindCommand},
    {"import", ImportCommand},
    {"fill", FillCommand},
    {"new", NewCommand},
    {"clues", CluesCommand},
    {"score", ScoreCommand},
    {"words", WordsCommand},
};

void Usage(std::ostream& out) {
    out << "usage: lexidic list ARCHIVE\n"
                 "       lexidic extract ARCHIVE MEMBER\n"
                 "       lexidic build [--method none|rle|lzh|lh5] [--encoding utf-8|cp1251] -o OUT INPUT...   (a line may end in TAB SCORE, 0-100)\n"
                 "       lexidic find PATTERN [--dir DIR] [--definitions] [--scores] [--lists FILE]\n"
                 "       lexidic score LEXICON --hunspell DIC AFF --thesaurus DAT --corpus FILE... [--staples LIST] [--unsuitable LIST] [--nouns IN OUT] [--names IN OUT [--surnames N] [--honoured NOMENCLATURE QM CATEGORIES] [--myths DICTIONARY] [--wiktionaries DICTIONARY...] [--web-words LIST [--foreign-web-words LIST...]] [--wordnet DATA CATEGORIES] [--famous COLLECTION] [--exclude-names LIST]]\n"
                 "       lexidic import hunspell DIC AFF --nouns FLAGS[:ENDINGS]... [-o OUT] | mythes DAT [-o OUT]\n"
                 "       lexidic import names DIC AFF --nouns FLAGS[:ENDINGS]... [--places LOCATIONS.xml CATALOG.mo] [--lexicon DIR] [--beside LINES] [-o OUT]\n"
                 "       lexidic import lexicon DIR [--hunspell DIC AFF --nouns FLAGS[:ENDINGS]...] [--exclude LIST] [--yo-twins LIST] [--plurals LIST] [--thesaurus DAT] [-o OUT]\n"
                 "       lexidic new [--scanword] COLSxROWS [--picture COL,ROW,W,H]... [--force] OUT.crf\n"
                 "       lexidic fill IN.crf OUT.crf [--dir DIR] [--seconds N] [--seed N] [--min-score N[,LENGTH:N...]] [--first] [--lists FILE] [--theme WORD,WORD...] [--force]   (either kind)\n"
                 "       lexidic clues find WORD [--library FILE]\n"
                 "       lexidic clues import LIST [--library FILE] | export LIST [--library FILE]\n"
                 "       lexidic clues fill IN.crf OUT.crf [--dir DIR] [--library FILE | --no-library] [--list]\n"
                 "       lexidic clues check COLLECTION --dir DIR\n"
                 "       lexidic words ban WORD... | score WORD SCORE | add WORD SCORE [CLUE] | remove WORD... [--lists FILE]\n"
                 "       lexidic words list [--lists FILE] | import LIST [--lists FILE] | export LIST [--lists FILE] [--force]\n"
                 "       lexidic --help | --version\n"
                 "exit: 0 done, 1 failed (why on standard error), 2 usage, 3 no dictionary found (find, fill), 4 no fill\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Usage(std::cerr);
        return ExitUsage;
    }
    // Just the first argument is checked here; a --help after a command name is passed on to that
    // command.
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        Usage(std::cout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        // LEXIGRID_VERSION has to be a string literal macro, because it is joined to its
        // neighbours at compile time.
        std::cout << "lexidic (Lexigrid) " LEXIGRID_VERSION "\n";
        return 0;
    }
    // The check on argc above keeps argv + 2 within range. "lexidic find PATTERN --scores" has
    // argc 4 and gives two arguments, PATTERN and --scores; "lexidic list" gives none.
    const TArgs args(argv + 2, argv + argc);
    for (const TCommand& command : Commands) {
        if (std::strcmp(argv[1], command.name) == 0) {
            const int status = command.run(args);
            // A handler reports bad arguments by returning ExitUsage, and the usage text is added
            // here. Other statuses pass through unchanged.
            if (status == ExitUsage)
                Usage(std::cerr);
            return status;
        }
    }
    std::cerr << "lexidic: unknown command \"" << argv[1] << "\"\n";
    Usage(std::cerr);
    return ExitUsage;
}
