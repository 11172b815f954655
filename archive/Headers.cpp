/*
 * Converts the two header records to and from packed bytes. Put appends to the end of a string and
 * Get moves its pointer past what it read, so the order of the calls is the byte layout, and a
 * field moved in an encoder must move in its decoder too. Decoding does not check length: the
 * caller supplies at least Size readable bytes.
 */
#include "archive/Headers.h"

#include <cstring>

namespace {

template <typename T>
void Put(std::string& out, T value) {
    // Unsigned, so the shifts bring in zeros; an int16 of -2 goes out as FE FF.
    auto u = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<char>(u & 0xFF));
        u = static_cast<std::make_unsigned_t<T>>(u >> 8);
    }
}

template <typename T>
T Get(const char*& p) {
    std::make_unsigned_t<T> u = 0;
    // Bytes pass through unsigned char, since a sign-extended 0x80 would set the higher bits of u
    // as well.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u |= static_cast<std::make_unsigned_t<T>>(static_cast<unsigned char>(p[i])) << (8 * i);
    p += sizeof(T);
    return static_cast<T>(u);
}

} // namespace

std::string EncodeHeader(const TCompressHeader& hdr) {
    std::string out(hdr.ComId, sizeof hdr.ComId);
    out.append(hdr.ComMethodId, sizeof hdr.ComMethodId);
    Put(out, hdr.Fullsize);
    Put(out, hdr.ArchiveType);
    Put(out, hdr.Checksum);
    Put(out, hdr.Locked);
    return out;
}

TCompressHeader DecodeHeader(const char* bytes) {
    TCompressHeader hdr;
    std::memcpy(hdr.ComId, bytes, sizeof hdr.ComId);
    std::memcpy(hdr.ComMethodId, bytes + 5, sizeof hdr.ComMethodId);
    // The numbers start after 5 + 3 id bytes; 4 + 1 + 4 + 4 more make 21.
    const char* p = bytes + 8;
    hdr.Fullsize = Get<std::int32_t>(p);
    hdr.ArchiveType = Get<std::uint8_t>(p);
    hdr.Checksum = Get<std::int32_t>(p);
    hdr.Locked = Get<std::int32_t>(p);
    return hdr;
}

std::string EncodeFileHeader(const TCompressedFileHeader& fhdr) {
    std::string out;
    Put(out, fhdr.FileNameLength);
    Put(out, fhdr.Datetime);
    Put(out, fhdr.Attributes);
    Put(out, fhdr.Fullsize);
    Put(out, fhdr.CompressedSize);
    Put(out, fhdr.CompressedMode);
    Put(out, fhdr.Checksum);
    Put(out, fhdr.Locked);
    return out;
}

TCompressedFileHeader DecodeFileHeader(const char* bytes) {
    TCompressedFileHeader fhdr;
    const char* p = bytes;
    fhdr.FileNameLength = Get<std::int16_t>(p);
    fhdr.Datetime = Get<std::int32_t>(p);
    fhdr.Attributes = Get<std::int16_t>(p);
    fhdr.Fullsize = Get<std::int32_t>(p);
    fhdr.CompressedSize = Get<std::int32_t>(p);
    fhdr.CompressedMode = Get<std::uint8_t>(p);
    fhdr.Checksum = Get<std::int32_t>(p);
    fhdr.Locked = Get<std::int32_t>(p);
    return fhdr;
}
