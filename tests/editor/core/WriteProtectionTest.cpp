/*
 * Checks when a path counts as write protected. The owner's write bit of a regular file decides,
 * also when the file is reached through a symbolic link; folders and missing paths are not
 * protected.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "editor/core/WriteProtection.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The files of the tests are the user's own, so the owner's bits decide.
TEST(WriteProtection, TheOwnersWriteBitDecidesForAFileAndItsLinks) {
    TempDir dir;
    const std::string file = dir.file("a.crf");
    WriteFileBytes(file, "x");
    fs::create_symlink(file, dir.path() / "link.crf");
    struct TCase {
        mode_t mode;
        bool isProtected;
    };
    // Mode 0466 lets group and others write but not the owner, so it is protected; 0200 is not,
    // although the owner cannot read the file.
    for (const TCase test : {TCase{0644, false}, TCase{0444, true}, TCase{0400, true}, TCase{0200, false},
                             TCase{0466, true}}) {
        SCOPED_TRACE(test.mode);
        ASSERT_EQ(::chmod(file.c_str(), test.mode), 0);
        EXPECT_EQ(IsWriteProtected(file), test.isProtected);
        EXPECT_EQ(IsWriteProtected(dir.file("link.crf")), test.isProtected);
    }
}

TEST(WriteProtection, WhatIsNotAFileIsNotProtected) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder");
    ::chmod(dir.file("folder").c_str(), 0555);
    EXPECT_FALSE(IsWriteProtected(dir.file("none.crf")));
    // The folder has mode 0555, without a write bit, and still must not count.
    EXPECT_FALSE(IsWriteProtected(dir.file("folder")));
}

}  // namespace
