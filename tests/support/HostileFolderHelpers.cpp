/*
 * Fills a folder with one packed archive, two small plain files, a block of random bytes and a
 * subfolder, throwing when a write or a folder creation fails.
 */
#include "tests/support/HostileFolderHelpers.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "archive/ArchiveWriter.h"
#include "basics/Cp1251.h"
#include "tests/support/TempDir.h"

void WriteRandomFile(const std::string& path, std::size_t bytes, unsigned seed, bool noNul) {
    std::mt19937 random(seed);
    std::ofstream out(path, std::ios::binary);
    std::string piece;
    // For 50,000,000 bytes this makes 47 full pieces of 1,048,576 and a last one of 716,928; zero
    // bytes leave an empty file.
    for (std::size_t done = 0; done < bytes; done += piece.size()) {
        piece.resize(std::min<std::size_t>(1 << 20, bytes - done));
        for (char& b : piece) {
            b = static_cast<char>(random() & 0xFF);
            // Replacing the NUL instead of dropping it keeps the file's length exact.
            if (noNul && b == '\0')
                b = '\x01';
        }
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
    // Buffered data may fail to reach the disk only now, so the stream is flushed before its state
    // is judged.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

void MakeHostileDictionaryFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    WriteFileBytes(folder + "/слова.dic",
                   BuildArchive({{"3.dic", Utf8ToCp1251("кот домашний\r\nкит морской\r\nток\r\n"), coLZH5}}));
    WriteFileBytes(folder + "/closed.dic", Utf8ToCp1251("заголовок\r\nкут\r\n"));
    WriteFileBytes(folder + "/empty.dic", "");
    WriteRandomFile(folder + "/random.dic", kRandomDictionaryBytes, 20240601u, true);
    fs::create_directory(folder + "/x.dic");
}
