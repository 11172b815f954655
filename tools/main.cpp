// lexidic: reads, lists and builds the dictionary archives of Lexigrid.
#include <cstring>
#include <iostream>

#include "tools/Commands.h"

namespace {

struct TCommand {
    const char* name;
    int (*run)(const TArgs&);
};

constexpr TCommand Commands[] = {
    {"list", ListCommand},
    {"extract", ExtractCommand},
    {"build", BuildCommand},
    {"find", FindCommand},
    {"import", ImportCommand},
};

void Usage() {
    std::cerr << "usage: lexidic list ARCHIVE\n"
                 "       lexidic extract ARCHIVE MEMBER\n"
                 "       lexidic build [--method none|rle|lzh|lh5] [--encoding utf-8|cp1251] -o OUT INPUT...\n"
                 "       lexidic find PATTERN [--dir DIR] [--definitions]\n"
                 "       lexidic import hunspell DIC AFF --nouns FLAGS[:ENDINGS]... [-o OUT] | mythes DAT [-o OUT]\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Usage();
        return ExitUsage;
    }
    const TArgs args(argv + 2, argv + argc);
    for (const TCommand& command : Commands) {
        if (std::strcmp(argv[1], command.name) == 0) {
            const int status = command.run(args);
            if (status == ExitUsage)
                Usage();
            return status;
        }
    }
    std::cerr << "lexidic: unknown command \"" << argv[1] << "\"\n";
    Usage();
    return ExitUsage;
}
