/*
 * Saves files into throwaway folders and checks both the bytes that arrive and what is left in the
 * folder around them. Successful saves are compared with the exact set of names in the folder, so
 * a forgotten temporary file fails the test as surely as wrong content. Other tests cover what the
 * target may be: a relative name, a link, a read-only file, a name close to the length limit, or
 * something that cannot be a file at all. The last test plants leftovers by hand under names built
 * with SafeSaveTempPrefix and a process number, then looks at which of them the next save removes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "puzzle/SafeSave.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {


TEST(SafeSave, CreatesAndReplacesLeavingOnlyTheTarget) {
    TempDir dir;
    const std::string target = dir.file("a.crf");
    ASSERT_TRUE(SaveFileSafely(target, "first"));
    EXPECT_EQ(ReadFileBytes(target), "first");
    // The length is given because a string built from the bare literal would end at the zero byte.
    // With 6 the bytes are s, e, c, 0, n, d, so a save that treats its data as a C string is
    // caught.
    ASSERT_TRUE(SaveFileSafely(target, std::string("sec\0nd", 6)));
    EXPECT_EQ(ReadFileBytes(target), std::string("sec\0nd", 6));
    ASSERT_TRUE(SaveFileSafely(target, ""));
    EXPECT_EQ(ReadFileBytes(target), "");
    // Three saves went to the same name, so a second entry here could only be something a save
    // left behind.
    EXPECT_EQ(FolderEntryNames(dir.path()), (std::set<std::string>{"a.crf"}));
}

TEST(SafeSave, RelativeNameSavesIntoTheWorkingFolder) {
    TempDir dir;
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    const bool saved = SaveFileSafely("plain.crf", "x");
    // The working folder belongs to the whole process. It is put back before the first assertion,
    // because a failed ASSERT returns at once and would leave later tests running inside this
    // test's folder.
    fs::current_path(before);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ReadFileBytes(dir.file("plain.crf")), "x");
    EXPECT_EQ(FolderEntryNames(dir.path()), (std::set<std::string>{"plain.crf"}));
}

TEST(SafeSave, ReplacedFileKeepsItsPermissionBits) {
    TempDir dir;
    const std::string target = dir.file("a.crf");
    WriteFileBytes(target, "old");
    // 0444 gives nobody the right to write, yet the save must succeed and leave the file just as
    // read-only. Each round starts from the file the previous round saved.
    for (const mode_t mode : {0640, 0444, 0600}) {
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        ASSERT_TRUE(SaveFileSafely(target, "new"));
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        // The mask drops the file type, which stat keeps in the same field, and leaves the
        // permission bits with setuid, setgid and sticky.
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

TEST(SafeSave, SymbolicLinkStaysALinkAndItsFileIsReplaced) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    const std::string real = dir.file("real/a.crf");
    WriteFileBytes(real, "old");
    fs::create_symlink(real, dir.path() / "link.crf");
    ASSERT_TRUE(SaveFileSafely(dir.file("link.crf"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.crf"));
    EXPECT_EQ(ReadFileBytes(real), "new");
    // The folder of the real file is checked, not that of the link, since a temporary file may
    // have been made beside the file being replaced.
    EXPECT_EQ(FolderEntryNames(dir.path() / "real"), (std::set<std::string>{"a.crf"}));
}

// A link whose file does not exist yet is written through, however it names its file (as
// other editors do); a loop of links is refused and nothing is left.
TEST(SafeSave, DanglingLinksAreWrittenThroughAndLoopsRefused) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    struct TCase {
        const char* name;
        fs::path pointsTo;
        std::string written;  // the file that takes the bytes, relative to the folder
    };
    const std::vector<TCase> cases = {
        {"absolute", dir.path() / "real/abs.svg", "real/abs.svg"},
        {"relative to the link's folder", "real/rel.svg", "real/rel.svg"},
        {"through a second link", "second.svg", "real/chain.svg"},
    };
    // Made once, before the loop, and dangling until the third case. There link.svg leads to
    // second.svg, which leads to real/chain.svg, and only that last name may receive the bytes.
    fs::create_symlink("real/chain.svg", dir.path() / "second.svg");
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path link = dir.path() / "link.svg";
        // Removes the link itself and not the file it points to. Without this, create_symlink
        // would throw in the second round because the name is taken.
        fs::remove(link);
        fs::create_symlink(test.pointsTo, link);
        ASSERT_TRUE(SaveFileSafely(link.string(), "exported"));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadFileBytes(dir.file(test.written)), "exported");
    }
    // Both names are relative to the folder of the links, so loop-a.svg leads to loop-b.svg and
    // back again without reaching a file.
    fs::create_symlink("loop-b.svg", dir.path() / "loop-a.svg");
    fs::create_symlink("loop-a.svg", dir.path() / "loop-b.svg");
    EXPECT_FALSE(SaveFileSafely(dir.file("loop-a.svg"), "x"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "loop-a.svg"));
    EXPECT_FALSE(SaveFileSafely(dir.file("gone/x.svg"), "x"));
}

TEST(SafeSave, TargetsThatCannotTakeAFileAreRefusedAndNothingIsLeft) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder.crf");
    WriteFileBytes(dir.file("folder.crf/inside"), "keep");
    WriteFileBytes(dir.file("plain"), "a file, not a folder");
    // Opening a pipe for writing normally waits until somebody reads from it, so a save that
    // simply opened its target would hang here instead of returning false.
    ASSERT_EQ(::mkfifo(dir.file("pipe.crf").c_str(), 0600), 0);
    // Taken after everything has been set up, so that a later difference can only come from the
    // refused saves.
    const std::set<std::string> before = FolderEntryNames(dir.path());
    const std::string targets[] = {
        dir.file("folder.crf"),        // a folder in the target's place
        dir.file("plain/a.crf"),       // a "folder" that is a regular file
        dir.file("missing/a.crf"),     // a folder that does not exist
        dir.file("pipe.crf"),          // not a regular file
        dir.file("folder.crf") + "/",  // no file name at all
    };
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(SaveFileSafely(target, "new"));
    }
    EXPECT_EQ(FolderEntryNames(dir.path()), before);
    EXPECT_EQ(FolderEntryNames(dir.path() / "folder.crf"), (std::set<std::string>{"inside"}));
    EXPECT_EQ(ReadFileBytes(dir.file("plain")), "a file, not a folder");
}

TEST(SafeSave, LongFileNameStillGetsATemporaryFile) {
    TempDir dir;
    // File names are commonly limited to 255 bytes. Adding even ".tmp" to these 254 gives 258, so
    // a temporary name cannot be the whole target name with something appended.
    const std::string name = std::string(250, 'n') + ".crf";  // 254 bytes: just within the limit
    ASSERT_TRUE(SaveFileSafely(dir.file(name), "x"));
    EXPECT_EQ(FolderEntryNames(dir.path()), (std::set<std::string>{name}));
}

// Gives the number of a process that has already ended: the child exits at once and the parent
// collects it. Without waitpid the child would stay a zombie whose number still counts as in use.
// _exit leaves out the exit handlers and buffered output that the child inherited from the test
// program.
pid_t DeadProcessId() {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST(SafeSave, LeftoversOfDeadSavesGoWithTheNextSaveOnlyThoseOfLiveOnesStay) {
    TempDir dir;
    const std::string prefix = SafeSaveTempPrefix("a.crf");
    const std::string dead = prefix + std::to_string(DeadProcessId()) + "-0123456789ab.tmp";
    // The parent of the test program is a process that is running and is not the one doing the
    // save.
    const std::string live = prefix + std::to_string(::getppid()) + "-0123456789ab.tmp";
    // This one also carries a dead process number and differs by its prefix, so it shows that
    // saving a.crf does not clean up after b.crf.
    const std::string otherTarget = SafeSaveTempPrefix("b.crf") + std::to_string(DeadProcessId()) + "-1.tmp";
    for (const std::string& name : {dead, live, otherTarget})
        WriteFileBytes(dir.file(name), "half-written");
    ASSERT_TRUE(SaveFileSafely(dir.file("a.crf"), "new"));
    EXPECT_EQ(FolderEntryNames(dir.path()), (std::set<std::string>{"a.crf", live, otherTarget}));
}

}  // namespace
