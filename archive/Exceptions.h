#pragma once
// The failures the archive reader raises. Each is a class of its own so that callers (and the
// lexidic tool, which prints "CLASSNAME: MESSAGE") can tell them apart; every message is held
// as Windows-1251 bytes, the program's one text encoding.
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    virtual const char* ClassName() const { return "Exception"; }

private:
    std::string message_;
};

// The first five bytes of the file are not the archive identifier, or a member header is
// malformed (negative name length or packed size).
class EInvalidHeader : public Exception {
public:
    EInvalidHeader();
    const char* ClassName() const override { return "EInvalidHeader"; }
};

// The archive header's type is not the multi-member type.
class EInvalidHeaderArchiveType : public Exception {
public:
    EInvalidHeaderArchiveType();
    const char* ClassName() const override { return "EInvalidHeaderArchiveType"; }
};

// The archive header's method id is none of the five known ids; the message quotes it.
class EUnrecognizedCompressionMethod : public Exception {
public:
    explicit EUnrecognizedCompressionMethod(const std::string& methodId);
    const char* ClassName() const override { return "EUnrecognizedCompressionMethod"; }
};

// A wanted member is locked and packed.
class EInvalidKey : public Exception {
public:
    EInvalidKey();
    const char* ClassName() const override { return "EInvalidKey"; }
};

// The expanded bytes do not sum to the stored checksum, or a decoder ran far past the end of
// its packed data (which only damaged data makes it do).
class EBadChecksum : public Exception {
public:
    EBadChecksum();
    const char* ClassName() const override { return "EBadChecksum"; }
};

// An LH5 block carries code lengths that do not form a sound code.
class ELZHBadDecodeTable : public Exception {
public:
    ELZHBadDecodeTable();
    const char* ClassName() const override { return "ELZHBadDecodeTable"; }
};

// Data too large for the archive's 32-bit size fields.
class EUnableToCompress : public Exception {
public:
    EUnableToCompress();
    const char* ClassName() const override { return "EUnableToCompress"; }
};

// One expansion would produce more than MaxExpandedSize bytes: no sound dictionary member is
// that large, so the archive is treated as damaged rather than filling memory.
class EExpandedTooLarge : public Exception {
public:
    EExpandedTooLarge();
    const char* ClassName() const override { return "EExpandedTooLarge"; }
};

// A file cannot be opened. The message names the file with the bytes of its path as given.
class EFOpenError : public Exception {
public:
    EFOpenError(const std::string& fileName, const std::string& reason);
    const std::string& FileName() const { return fileName_; }
    const char* ClassName() const override { return "EFOpenError"; }

private:
    std::string fileName_;
};

// A stream delivered fewer bytes than were required.
class EReadError : public Exception {
public:
    EReadError();
    const char* ClassName() const override { return "EReadError"; }
};

// A stream refused a write.
class EWriteError : public Exception {
public:
    EWriteError();
    const char* ClassName() const override { return "EWriteError"; }
};
