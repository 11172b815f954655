// The memory and file streams the reader works on.
#include <gtest/gtest.h>

#include "archive/Exceptions.h"
#include "archive/Streams.h"
#include "tests/support/TempDir.h"

namespace {

TEST(MemoryStream, WritesGrowReadsStopAtTheEndSeeksClampAtZero) {
    TMemoryStream s;
    s.WriteBuffer("hello", 5);
    EXPECT_EQ(s.Position(), 5);
    // Position 3 is inside the data, so p! overwrites lo; the ? then lands at the end and makes
    // the stream grow to 6 bytes.
    s.SetPosition(3);
    s.WriteBuffer("p!", 2);
    s.WriteBuffer("?", 1);
    EXPECT_EQ(s.Bytes(), "help!?");
    EXPECT_EQ(s.Seek(-100, TSeekOrigin::soCurrent), 0);
    char buf[10] = {};
    EXPECT_EQ(s.Read(buf, 10), 6);
    EXPECT_EQ(s.Read(buf, 10), 0);
    EXPECT_EQ(s.Seek(-2, TSeekOrigin::soEnd), 4);
    // Two bytes are left after position 4. Read would return those 2, while ReadBuffer delivers
    // all it is asked for or throws.
    EXPECT_THROW(s.ReadBuffer(buf, 3), EReadError);
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

TEST(FileStream, ReadsAFileAndRefusesWrites) {
    TempDir dir;
    WriteFileBytes(dir.file("f"), "abcdef");
    TFileStream f(dir.file("f"));
    EXPECT_EQ(f.Size(), 6);
    char buf[4] = {};
    f.Seek(2, TSeekOrigin::soBeginning);
    f.ReadBuffer(buf, 4);
    EXPECT_EQ(std::string(buf, 4), "cdef");
    EXPECT_EQ(f.Read(buf, 4), 0);
    EXPECT_THROW(f.WriteBuffer("x", 1), EWriteError);
}

TEST(FileStream, OpenErrorsNameTheFile) {
    TempDir dir;
    // A directory is tried as well as a missing file, since some systems let one be opened for
    // reading like a file.
    for (const std::string& path : {dir.file("missing"), dir.path().string()}) {
        try {
            TFileStream f(path);
            ADD_FAILURE() << path;
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.FileName(), path);
            EXPECT_NE(e.Message().find(path), std::string::npos);
        }
    }
}

} // namespace
