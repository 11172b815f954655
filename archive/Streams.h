#pragma once
// Minimal byte streams for the archive reader and its callers: an abstract stream with 64-bit
// positions, a growable memory stream and a read-only file stream.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
public:
    virtual ~TStream() = default;

    // Transfer up to count bytes; the result is the number actually transferred.
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    // Moves the position (never below 0) and returns the new one.
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
    virtual std::int64_t Size() = 0;

    std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(std::int64_t position) { Seek(position, TSeekOrigin::soBeginning); }

    // All-or-nothing transfers: EReadError / EWriteError when fewer bytes move.
    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    // Copies exactly count bytes from source (at its position) to this stream, in small chunks.
    void CopyFrom(TStream& source, std::int64_t count);
};

// Bytes in memory. Writing past the end grows the stream by what is written; the storage
// doubles as it fills and is moved by realloc, which for large blocks remaps the pages it
// already has instead of copying and touching them again.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    ~TMemoryStream() override;
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return size_; }

    // The bytes written, valid until the next write or Clear.
    std::string_view Bytes() const { return {data_, static_cast<std::size_t>(size_)}; }
    void Clear();

private:
    char* data_ = nullptr;
    std::int64_t size_ = 0;
    std::int64_t capacity_ = 0;
    std::int64_t position_ = 0;
};

// A file opened for reading only. Opening raises EFOpenError when the file is missing,
// unreadable or not a regular file; writing raises EWriteError. Small reads are served from a
// read-ahead buffer and a seek that stays inside it reads nothing again: the archive walk
// reads two small pieces per member, and a file of millions of tiny members would otherwise
// cost a few system calls for each of them.
class TFileStream : public TStream {
public:
    explicit TFileStream(const std::string& fileName);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override;

private:
    static constexpr std::int64_t kBufferSize = 64 * 1024;

    // Reads from the file at its own position; the number of bytes that arrived.
    std::int64_t ReadFile(char* out, std::int64_t count);

    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::int64_t filePos_ = 0;   // the descriptor's position: just past the buffered bytes
    std::int64_t bufferLen_ = 0;  // bytes in the buffer, read from filePos_ - bufferLen_ on
    std::int64_t bufferPos_ = 0;  // the stream's position inside the buffer
};
