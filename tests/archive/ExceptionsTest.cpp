// What a caller sees of each failure: its class name and its exact message (cp1251).
#include <gtest/gtest.h>

#include <functional>

#include "archive/Exceptions.h"
#include "tests/support/Cp1251Literal.h"

namespace {

// `raise` throws the exception itself instead of the case holding one, so each is caught with its
// real class.
struct MessageCase {
    std::function<void()> raise;
    const char* className;
    std::string message;
};

TEST(ArchiveExceptions, ClassNamesAndMessages) {
    // `W` marks the messages with Cyrillic text, which are compared as cp1251 bytes; the plain
    // ASCII ones are the same in both encodings.
    const std::vector<MessageCase> cases = {
        {[] { throw EInvalidHeader(); }, "EInvalidHeader", W("Не могу прочитать хэдэр файла")},
        {[] { throw EInvalidHeaderArchiveType(); }, "EInvalidHeaderArchiveType", "Archive type must be caMulti"},
        {[] { throw EUnrecognizedCompressionMethod("lzh"); }, "EUnrecognizedCompressionMethod",
         "Unrecognized compression method: \"lzh\" in header"},
        {[] { throw EInvalidKey(); }, "EInvalidKey", W("Файл закрыт - нужен жёлтый ключ")},
        {[] { throw EBadChecksum(); }, "EBadChecksum", W("Bad checksum during expansion - данные могут быть испорчены")},
        {[] { throw ELZHBadDecodeTable(); }, "ELZHBadDecodeTable", "Bad decode table in archive!"},
        {[] { throw EUnableToCompress(); }, "EUnableToCompress", "Could not compress data"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.className);
        try {
            c.raise();
        } catch (const Exception& e) {
            // The catch is by reference to the base, so the derived name must survive it; catching
            // by value would cut the object down to `Exception`.
            EXPECT_STREQ(e.ClassName(), c.className);
            EXPECT_EQ(e.Message(), c.message);
            // Code that knows only `std::exception` must get the same text from `what()`.
            EXPECT_STREQ(e.what(), c.message.c_str());
        }
    }
}

TEST(ArchiveExceptions, EveryClassIsCaughtAsTheBaseAndAsStdException) {
    const std::vector<std::function<void()>> raisers = {
        [] { throw EExpandedTooLarge(); }, [] { throw EFOpenError("x.dic", "No such file"); },
        [] { throw EReadError(); }, [] { throw EWriteError(); }};
    for (const auto& raise : raisers) {
        // Each check runs the raiser anew, once for either base, since an `EXPECT_THROW` uses up
        // the exception it catches.
        EXPECT_THROW(raise(), Exception);
        EXPECT_THROW(raise(), std::exception);
    }
}

} // namespace
