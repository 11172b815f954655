/*
 * Implements exact transfers on top of the virtual Read and Write, a memory stream in one realloc
 * block and a file stream with a read-ahead buffer. The file stream's logical position is filePos_
 * - bufferLen_ + bufferPos_, so Read, ReadFile and Seek have to change these three together. Short
 * transfers come back as counts, and ReadBuffer and WriteBuffer turn them into exceptions.
 */
#include "archive/Streams.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "archive/Exceptions.h"
#include "archive/Limits.h"

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
    if (count > 0 && Read(buffer, count) != count)
        throw EReadError();
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
    if (count > 0 && Write(buffer, count) != count)
        throw EWriteError();
}

// When the source runs short, EReadError leaves the chunks before it already written here.
void TStream::CopyFrom(TStream& source, std::int64_t count) {
    char chunk[ChunkSize];
    while (count > 0) {
        const std::int64_t n = std::min<std::int64_t>(count, ChunkSize);
        source.ReadBuffer(chunk, n);
        WriteBuffer(chunk, n);
        count -= n;
    }
}

// ---- TMemoryStream

TMemoryStream::~TMemoryStream() {
    std::free(data_);
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
    if (count <= 0 || position_ >= size_)
        return 0;
    const std::int64_t n = std::min(count, size_ - position_);
    std::memcpy(buffer, data_ + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0)
        return 0;
    const std::int64_t end = position_ + count;
    if (end > capacity_) {
        // Rounds up to a power of two, at least 4096: an end of 5000 gives 8192. Repeated small
        // writes thus seldom reallocate.
        const auto capacity = static_cast<std::int64_t>(std::bit_ceil(static_cast<std::uint64_t>(std::max<std::int64_t>(end, 4096))));
        void* grown = std::realloc(data_, static_cast<std::size_t>(capacity));
        // A failed realloc keeps the old block, and no field has changed yet, so the stream still
        // holds its earlier contents.
        if (grown == nullptr)
            throw EWriteError();
        data_ = static_cast<char*>(grown);
        capacity_ = capacity;
    }
    // After a seek past the end, the gap would otherwise expose uninitialized storage; it reads as
    // zeros.
    if (position_ > size_)
        std::memset(data_ + size_, 0, static_cast<std::size_t>(position_ - size_));
    std::memcpy(data_ + position_, buffer, static_cast<std::size_t>(count));
    position_ = end;
    size_ = std::max(size_, end);
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    std::int64_t base = 0;
    if (origin == TSeekOrigin::soCurrent)
        base = position_;
    else if (origin == TSeekOrigin::soEnd)
        base = size_;
    // A position past the end is kept: Read returns 0 there and Write fills the gap.
    position_ = std::max<std::int64_t>(0, base + offset);
    return position_;
}

// With a null block and zero capacity, the next Write allocates afresh.
void TMemoryStream::Clear() {
    std::free(data_);
    data_ = nullptr;
    size_ = capacity_ = position_ = 0;
}

// ---- TFileStream

TFileStream::TFileStream(const std::string& fileName) {
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        throw EFOpenError(fileName, std::strerror(errno));
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw EFOpenError(fileName, "Not a regular file");
    }
}

TFileStream::~TFileStream() {
    if (fd_ >= 0)
        ::close(fd_);
}

// Repeats short and interrupted reads until count bytes have arrived. The end of the file and an
// error both end the loop, and filePos_ advances by what did arrive.
std::int64_t TFileStream::ReadFile(char* out, std::int64_t count) {
    std::int64_t total = 0;
    while (total < count) {
        const ssize_t n = ::read(fd_, out + total, static_cast<std::size_t>(count - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += n;
    }
    filePos_ += total;
    return total;
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
    auto* out = static_cast<char*>(buffer);
    std::int64_t total = 0;
    while (total < count) {
        if (bufferPos_ < bufferLen_) {
            const std::int64_t n = std::min(count - total, bufferLen_ - bufferPos_);
            std::memcpy(out + total, buffer_.get() + bufferPos_, static_cast<std::size_t>(n));
            bufferPos_ += n;
            total += n;
            continue;
        }
        // The buffer is used up. A large rest goes straight to the caller.
        bufferLen_ = bufferPos_ = 0;
        // With 100 bytes buffered, a request for 70000 copies those 100 and reads the other 69900
        // directly, sparing a second copy.
        if (count - total >= kBufferSize)
            return total + ReadFile(out + total, count - total);
        // Allocated on the first small read; a stream used only for large ones never needs it.
        if (!buffer_)
            buffer_ = std::make_unique<char[]>(kBufferSize);
        bufferLen_ = ReadFile(buffer_.get(), kBufferSize);
        if (bufferLen_ == 0)
            break;
    }
    return total;
}

std::int64_t TFileStream::Write(const void*, std::int64_t) {
    throw EWriteError();
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    // filePos_ is ahead of what the caller has consumed, by the bytes still unread in the buffer.
    const std::int64_t position = filePos_ - bufferLen_ + bufferPos_;
    std::int64_t target = offset;
    if (origin == TSeekOrigin::soCurrent)
        target = position + offset;
    else if (origin == TSeekOrigin::soEnd)
        target = Size() + offset;
    if (target < 0)
        throw EReadError();
    // The upper bound is inclusive: a target equal to filePos_ just marks the buffer as used up,
    // and the next Read refills it.
    if (target >= filePos_ - bufferLen_ && target <= filePos_) {
        bufferPos_ = target - (filePos_ - bufferLen_);
        return target;
    }
    const off_t result = ::lseek(fd_, static_cast<off_t>(target), SEEK_SET);
    if (result < 0)
        throw EReadError();
    // The buffered bytes no longer precede filePos_, so they are dropped; a failed lseek leaves
    // position and buffer as they were.
    filePos_ = result;
    bufferLen_ = bufferPos_ = 0;
    return result;
}

// Asks the system each time, so a file that grows while open reports its current size.
std::int64_t TFileStream::Size() {
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        throw EReadError();
    return info.st_size;
}
