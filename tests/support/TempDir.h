#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it
// when the object goes out of scope.
#include <filesystem>
#include <set>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Whole-file helpers for fixtures: bytes in, bytes out.
void WriteFileBytes(const std::string& path, const std::string& bytes);
std::string ReadFileBytes(const std::string& path);

// The names of the entries directly inside a folder.
std::set<std::string> FolderEntryNames(const std::filesystem::path& folder);
