#include "puzzle/SafeSave.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// Long file names are cut in the temporary name so that it stays within the file system's
// limit of 255 bytes per name.
constexpr std::size_t kNameKeptInTemp = 200;
constexpr int kTempNameAttempts = 100;
// A folder is searched for stale temporary files only this far; enough for any real folder.
constexpr int kMaxFolderEntriesScanned = 100000;
// Links followed to the file they name; the system's own limit on a path's links is 40.
constexpr int kMaxLinksFollowed = 40;

std::string RandomTag() {
    static std::mt19937_64 engine{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t bits = engine();
    std::string tag;
    for (int i = 0; i < 12; ++i, bits >>= 4)
        tag.push_back(kHex[bits & 0xF]);
    return tag;
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {  // each pass writes at least one byte or ends the loop
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The owner of a temporary file is the process whose id stands after the prefix.
bool OwnerIsGone(std::string_view afterPrefix) {
    int pid = 0;
    const auto [end, err] = std::from_chars(afterPrefix.data(), afterPrefix.data() + afterPrefix.size(), pid);
    if (err != std::errc() || end == afterPrefix.data() || pid <= 0)
        return false;
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

// Removes temporary files of this target left behind by saves whose process died. Files of
// a process still running belong to a save in progress and are left alone.
void RemoveStaleTemps(const fs::path& folder, const std::string& prefix) {
    std::error_code ec;
    int scanned = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end && scanned < kMaxFolderEntriesScanned;
         it.increment(ec), ++scanned) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + kSafeSaveTempSuffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            !name.ends_with(kSafeSaveTempSuffix))
            continue;
        if (OwnerIsGone(std::string_view(name).substr(prefix.size())))
            ::unlink(it->path().c_str());
    }
}

// The file a chain of symbolic links names, followed link by link so that a link whose file
// does not exist yet still leads to it; a link is never itself replaced by a file. Empty for a
// chain too long to be anything but a loop.
fs::path LinkTarget(fs::path path) {
    for (int hop = 0; hop < kMaxLinksFollowed; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec)))
            return path;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec)
            return {};
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {};
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;  // the rename is done; making it durable is the best we can do here
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string SafeSaveTempPrefix(const std::string& fileName) {
    return "." + fileName.substr(0, kNameKeptInTemp) + ".lexi-";
}

bool SaveFileSafely(const std::string& path, std::string_view bytes) {
    const fs::path target = LinkTarget(path);
    if (target.empty())
        return false;
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..")
        return false;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // Only a regular file is ever replaced: a folder, a pipe or a device in the target's place
    // is refused rather than swapped for a file.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return false;

    const std::string prefix = SafeSaveTempPrefix(name);
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kTempNameAttempts && fd < 0; ++attempt) {
        temp = folder / (prefix + std::to_string(::getpid()) + "-" + RandomTag() + std::string(kSafeSaveTempSuffix));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = WriteAll(fd, bytes);
    // Keeping the old permission bits is a courtesy; file systems without them (FAT) refuse it.
    if (ok && exists)
        (void)::fchmod(fd, old.st_mode & 07777);
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    RemoveStaleTemps(folder, prefix);
    return true;
}
