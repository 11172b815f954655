// Every damaged archive kept in tests/data/archive is refused with the exception its file name
// begins with (the files are made by make_fixtures.py beside them).
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/Compress.h"
#include "archive/Exceptions.h"

namespace {

TEST(ArchiveFixtures, EachDamagedFileRaisesTheErrorItIsNamedAfter) {
    const std::filesystem::path folder = std::filesystem::path(LEXI_TEST_DATA) / "archive";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".dic")
            continue;
        ++files;
        const std::string name = entry.path().filename().string();
        const std::string expected = name.substr(0, name.find('-'));
        SCOPED_TRACE(name);
        TMemoryStream out;
        try {
            TCompress().ExpandStreamFromArchive(entry.path().string(), out, "5.dic");
            ADD_FAILURE() << "no failure";
        } catch (const Exception& e) {
            EXPECT_EQ(e.ClassName(), expected) << e.Message();
        }
    }
    EXPECT_GE(files, 15);
}

} // namespace
