#include "archive/Exceptions.h"

#include "archive/Limits.h"

// Russian texts are spelled as Windows-1251 bytes; the UTF-8 reading is in the comment.

EInvalidHeader::EInvalidHeader()
    // "Не могу прочитать хэдэр файла"
    : Exception("\xCD\xE5 \xEC\xEE\xE3\xF3 \xEF\xF0\xEE\xF7\xE8\xF2\xE0\xF2\xFC "
                "\xF5\xFD\xE4\xFD\xF0 \xF4\xE0\xE9\xEB\xE0") {}

EInvalidHeaderArchiveType::EInvalidHeaderArchiveType()
    : Exception("Archive type must be caMulti") {}

EUnrecognizedCompressionMethod::EUnrecognizedCompressionMethod(const std::string& methodId)
    : Exception("Unrecognized compression method: \"" + methodId + "\" in header") {}

EInvalidKey::EInvalidKey()
    // "Файл закрыт - нужен жёлтый ключ"
    : Exception("\xD4\xE0\xE9\xEB \xE7\xE0\xEA\xF0\xFB\xF2 - \xED\xF3\xE6\xE5\xED "
                "\xE6\xB8\xEB\xF2\xFB\xE9 \xEA\xEB\xFE\xF7") {}

EBadChecksum::EBadChecksum()
    // "Bad checksum during expansion - данные могут быть испорчены"
    : Exception("Bad checksum during expansion - \xE4\xE0\xED\xED\xFB\xE5 \xEC\xEE\xE3\xF3\xF2 "
                "\xE1\xFB\xF2\xFC \xE8\xF1\xEF\xEE\xF0\xF7\xE5\xED\xFB") {}

ELZHBadDecodeTable::ELZHBadDecodeTable() : Exception("Bad decode table in archive!") {}

EUnableToCompress::EUnableToCompress() : Exception("Could not compress data") {}

EExpandedTooLarge::EExpandedTooLarge()
    : Exception("Expanded data larger than " + std::to_string(MaxExpandedSize / (1024 * 1024)) +
                " MiB - the archive is damaged") {}

EFOpenError::EFOpenError(const std::string& fileName, const std::string& reason)
    : Exception("Cannot open file \"" + fileName + "\". " + reason), fileName_(fileName) {}

EReadError::EReadError() : Exception("Stream read error") {}

EWriteError::EWriteError() : Exception("Stream write error") {}
