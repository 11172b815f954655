// Saving under real faults: a folder that cannot be written, a full file system, a file size
// limit, and a process killed at random moments while it saves.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "puzzle/CrosswordFile.h"
#include "puzzle/SafeSave.h"
#include "tests/support/FaultHelpers.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {


// A whole 150 by 150 crossword whose every cell is `ch`: the largest file the program writes.
std::string LargestImage(char ch) {
    TGridCells g(kMaxGridSide, kMaxGridSide);
    for (int c = 0; c < kMaxGridSide; ++c)
        for (int r = 0; r < kMaxGridSide; ++r)
            g.SetCell(c, r, std::string(1, ch));
    return CrosswordImage(g);
}

TEST(SafeSaveFault, FolderWithoutWritePermissionKeepsTheOldFile) {
    TempDir dir;
    const std::string target = dir.file("a.crf");
    const std::string old = LargestImage('\xC0');
    WriteFileBytes(target, old);
    UnwritableFolder unwritable(dir.path().string());
    if (!unwritable.ok())
        GTEST_SKIP() << "cannot make a folder unwritable here: " << unwritable.why();
    EXPECT_FALSE(SaveFileSafely(target, LargestImage('\xC1')));
    EXPECT_EQ(ReadFileBytes(target), old);
    EXPECT_EQ(FolderEntryNames(dir.path()), (std::set<std::string>{"a.crf"}));
}

TEST(SafeSaveFault, FullFileSystemKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string outcome = RunInChild([&]() -> std::string {
        if (std::string err = EnterPrivateMounts(); !err.empty())
            return "SKIP: " + err;
        if (std::string err = MountSmallTmpfs(dir.path().string(), 256 * 1024); !err.empty())
            return "SKIP: " + err;
        const std::string target = dir.file("a.crf");
        const std::string old = LargestImage('\xC0');
        if (!SaveFileSafely(target, old))
            return "the first save onto the empty tmpfs failed";
        if (std::string err = FillFileSystemWith(dir.file("filler")); !err.empty())
            return err;
        if (SaveFileSafely(target, LargestImage('\xC1')))
            return "a save onto a full file system reported success";
        if (ReadFileBytes(target) != old)
            return "the old file changed";
        if (FolderEntryNames(dir.path()) != std::set<std::string>{"a.crf", "filler"})
            return "a temporary file was left on the full file system";
        fs::remove(dir.file("filler"));
        if (!SaveFileSafely(target, LargestImage('\xC1')) || ReadFileBytes(target) != LargestImage('\xC1'))
            return "saving failed after space was freed";
        return "";
    });
    if (IsSkip(outcome))
        GTEST_SKIP() << "no small file system can be mounted here (" << outcome.substr(6) << ")";
    EXPECT_EQ(outcome, "");
}

TEST(SafeSaveFault, FileSizeLimitKeepsTheOldFile) {
    TempDir dir;
    const std::string target = dir.file("a.crf");
    const std::string old = "Lexi!0 small";
    WriteFileBytes(target, old);
    const std::string outcome = RunInChild([&]() -> std::string {
        ::signal(SIGXFSZ, SIG_IGN);  // let write() report EFBIG instead of ending the process
        const rlimit limit{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "SKIP: cannot lower the file size limit";
        return SaveFileSafely(target, LargestImage('\xC1')) ? "a save past the size limit reported success" : "";
    });
    if (IsSkip(outcome))
        GTEST_SKIP() << outcome;
    EXPECT_EQ(outcome, "");
    EXPECT_EQ(ReadFileBytes(target), old);
    EXPECT_EQ(FolderEntryNames(dir.path()), (std::set<std::string>{"a.crf"}));
}

// A child saves two crosswords in turn as fast as it can and is killed at a random moment;
// whatever moment that was, the target must hold one of them whole, and the next save must
// leave nothing but the target behind.
TEST(SafeSaveFault, KilledWhileSavingLeavesOldOrNewNeverAMixture) {
    TempDir dir;
    const std::string target = dir.file("a.crf");
    const std::string images[2] = {LargestImage('\xC0'), LargestImage('\xC1')};
    ASSERT_TRUE(SaveFileSafely(target, images[0]));

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    constexpr int kKills = 150;
    int killedWithTempLeft = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 0;; ++i)
                SaveFileSafely(target, images[i % 2]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);

        const std::string now = ReadFileBytes(target);
        ASSERT_TRUE(now == images[0] || now == images[1]) << "kill " << kill << ": " << now.size() << " bytes, a mixture";
        killedWithTempLeft += FolderEntryNames(dir.path()).size() > 1;

        ASSERT_TRUE(SaveFileSafely(target, images[kill % 2]));
        ASSERT_EQ(ReadFileBytes(target), images[kill % 2]);
        ASSERT_EQ(FolderEntryNames(dir.path()), (std::set<std::string>{"a.crf"})) << "after kill " << kill;
    }
    // Not a condition of success (a kill may always land between saves), but it shows that
    // the kills did hit saves in the middle.
    std::printf("%d of %d kills left a temporary file behind\n", killedWithTempLeft, kKills);
}

}  // namespace
