// The file stream's read-ahead buffer is invisible: any mix of small and large reads and of
// seeks from every origin, inside and outside the buffered bytes, gives the file's bytes
// at the right positions, as a plain model of the file says.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "archive/Exceptions.h"
#include "archive/Streams.h"
#include "tests/support/TempDir.h"

TEST(FileStreamBuffer, ReadsAndSeeksAgreeWithAModelOfTheFile) {
    TempDir dir;
    std::string bytes(300000, '\0');
    std::mt19937 random(3u);
    for (char& b : bytes)
        b = static_cast<char>(random() & 0xFF);
    WriteFileBytes(dir.file("f"), bytes);

    TFileStream file(dir.file("f"));
    const auto size = static_cast<std::int64_t>(bytes.size());
    std::int64_t model = 0;  // where the stream should be
    std::string got;
    for (int step = 0; step < 20000; ++step) {
        SCOPED_TRACE(step);
        switch (random() % 6) {
        case 0:
        case 1: {  // small reads, as the archive walk makes them
            const std::int64_t count = 1 + random() % 40;
            got.assign(static_cast<std::size_t>(count), '\0');
            const std::int64_t n = file.Read(got.data(), count);
            const std::int64_t expected = std::clamp<std::int64_t>(size - model, 0, count);
            ASSERT_EQ(n, expected);
            ASSERT_EQ(got.substr(0, n), bytes.substr(std::min(model, size), n));
            model += n;
            break;
        }
        case 2: {  // reads larger than the buffer
            const std::int64_t count = 1 + random() % 150000;
            got.assign(static_cast<std::size_t>(count), '\0');
            const std::int64_t n = file.Read(got.data(), count);
            ASSERT_EQ(n, std::clamp<std::int64_t>(size - model, 0, count));
            ASSERT_EQ(got.substr(0, n), bytes.substr(std::min(model, size), n));
            model += n;
            break;
        }
        case 3: {  // short hops either way, mostly inside the buffered bytes
            const std::int64_t offset = static_cast<std::int64_t>(random() % 2000) - 1000;
            if (model + offset < 0) {
                EXPECT_THROW(file.Seek(offset, TSeekOrigin::soCurrent), EReadError);
                ASSERT_EQ(file.Position(), model);
                break;
            }
            model += offset;
            ASSERT_EQ(file.Seek(offset, TSeekOrigin::soCurrent), model);
            break;
        }
        case 4:  // anywhere, past the end included
            model = static_cast<std::int64_t>(random() % (bytes.size() + 100));
            ASSERT_EQ(file.Seek(model, TSeekOrigin::soBeginning), model);
            break;
        default: {
            const std::int64_t back = static_cast<std::int64_t>(random() % 1000);
            model = size - back;
            ASSERT_EQ(file.Seek(-back, TSeekOrigin::soEnd), model);
            break;
        }
        }
        ASSERT_EQ(file.Position(), model);
    }
}
