// libFuzzer target: the clue library's opening over arbitrary file contents (damaged, foreign
// and crafted SQLite files among them). The reader changes no byte; a file the writer refuses
// is left as it was unless it had been made a library of ours first; whatever opens answers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "clues/ClueLibrary.h"
#include "fuzz/FuzzCheck.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, emptied before each input.
const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / ("lexigrid-fuzz-library-" + std::to_string(::getpid()));
    return folder;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    fs::create_directories(Folder());
    const fs::path path = Folder() / "clues.sqlite";
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    std::string error;
    {
        auto reader = TClueLibrary::Open(path.string(), error, 0, TLibraryAccess::ReadOnly);
        if (reader) {
            std::vector<TLibraryClue> clues;
            reader->Find("КОТ", clues, error);
            FuzzCheck(clues.size() <= kMaxLibraryOffers, "no more offers than the limit");
        } else {
            FuzzCheck(!error.empty(), "a refusal says why");
        }
    }
    FuzzCheck(Bytes(path) == input, "a reader changes nothing");
    auto writer = TClueLibrary::Open(path.string(), error, 0);
    if (!writer) {
        FuzzCheck(!error.empty(), "a refusal says why");
        // Changed only when it was made ours (then it carries our id at its place in the header).
        const std::string now = Bytes(path);
        const std::string ours = "\x4C\x58\x47\x43";
        FuzzCheck(now == input || (now.size() >= 72 && now.substr(68, 4) == ours), "a refused file is left as it was");
        return 0;
    }
    // Damaged pages may still refuse the write; what matters is that it ends with an answer.
    writer->Use({"КОТ", "Мурлыка"}, "a.crf", 1, error);
    std::vector<TClueEntry> all;
    writer->All(all, error);
    return 0;
}
