// The program facing a dictionary folder of hostile entries beside a sound dictionary: the
// dictionary menu lists every entry, and a word search through the real windows reports the
// entries it cannot use in one message box, the first time only, then shows the sound
// dictionary's words.
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>

#include "services/uMessage.h"
#include "editor/uMain.h"
#include "search/uWords.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/support/FileAccessHelpers.h"
#include "tests/support/HostileFolderHelpers.h"

namespace {

bool Listed(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return true;
    }
    return false;
}

}  // namespace

TEST(HostileDictionaryFolder, MenuListsEveryEntryAndTheSearchReportsEachUnusableOne) {
    TWorkFolder work;
    MakeHostileDictionaryFolder(work.Dictions().string());
    RebuildCatalogue();
    EXPECT_EQ(DictionaryMenuCaptions(),
              (std::vector<QString>{QStringLiteral("слова.dic"), QStringLiteral("x.dic"), QStringLiteral("random.dic"),
                                    QStringLiteral("empty.dic"), QStringLiteral("closed.dic"), QStringLiteral("-"),
                                    QStringLiteral("Сменить словарь..."), QStringLiteral("Открыть папку словарей")}));

    const UnreadableFile closed(work.Dictionary("closed.dic"));
    if (!closed.ok())
        GTEST_SKIP() << "no unreadable file can be made here: " << closed.why();
    SetGrid({"·К Т·"}, 2, 0);
    std::vector<QString> messages;
    bool kot = false;
    bool kit = false;
    bool kut = false;
    const auto answer = [&messages] {
        messages.push_back(fmMessage->lb->text());
        PressKey(fmMessage, Qt::Key_Return);
    };
    TModalDriver driver({{fmMessage, answer},
                         {fmWords, [&] {
                              kot = Listed(fmWords->LB1, QStringLiteral("кот"));
                              kit = Listed(fmWords->LB1, QStringLiteral("кит"));
                              kut = Listed(fmWords->LB1, QStringLiteral("кут"));
                              PressKey(fmWords, Qt::Key_Escape);
                          }}});
    fmMain->mmFindClick();
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral("Не могу найти файл Dictions/x.dic\n"
                                                             "Не могу прочитать файл Dictions/closed.dic")}));
    // The random bytes, read as text, may give words of their own; the sound ones are there.
    EXPECT_TRUE(kot);
    EXPECT_TRUE(kit);
    EXPECT_FALSE(kut);
    EXPECT_EQ(GridRows(), std::vector<std::string>{"·К Т·"});

    // The next search over the same folder goes straight to the words.
    bool listed = false;
    TModalDriver again({{fmWords, [&] {
                            listed = Listed(fmWords->LB1, QStringLiteral("кот"));
                            PressKey(fmWords, Qt::Key_Escape);
                        }}});
    fmMain->mmFindClick();
    EXPECT_TRUE(again.Done());
    EXPECT_TRUE(listed);
}
