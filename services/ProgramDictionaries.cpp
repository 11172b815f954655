/*
 * Holds the one catalogue and works out which folders its files are listed from. The folder
 * setting is read again at each call, so a changed option counts at the next listing.
 */
#include "services/ProgramDictionaries.h"

#include <QByteArray>
#include <QFile>

#include "search/core/DictionaryFolders.h"
#include "services/Options.h"

TDictionaryCatalogue& Dictionaries() {
    static TDictionaryCatalogue catalogue;
    return catalogue;
}

std::vector<TDictionaryFile> DictionaryFiles() { return Dictionaries().Files(); }

QString UserDictionaryFolderPath() {
    // The folder rules take byte strings, so the path goes through Qt's file name encoding and
    // back.
    const std::string setting = QFile::encodeName(ReadOptions().UserDictions).toStdString();
    return QFile::decodeName(QByteArray::fromStdString(UserDictionaryFolder(setting)));
}

std::vector<std::string> ListedDictionaryPaths() {
    const std::string userFolder = QFile::encodeName(UserDictionaryFolderPath()).toStdString();
    return DictionaryPaths(DictionaryFolders(userFolder));
}
