/*
 * Bounds the puzzle's details and turns them into their section's bytes and back. The table
 * kFields ties each known name to its member and limit, and drives the emptiness test, the
 * bounding, the writing and the lookup while reading; names outside it travel through Unknown.
 * BoundedDetails has to run before DetailsSectionImage, which checks no limits itself, while
 * ParseDetailsSection refuses what exceeds them.
 */
#include "puzzle/PuzzleDetails.h"

#include <array>
#include <cstdint>

#include "basics/Cp1251.h"
#include "puzzle/PlainText.h"
#include "puzzle/SectionBytes.h"

namespace {

struct TField {
    const char* Name;
    // A pointer to member, so one loop can reach the same field in whichever TPuzzleDetails it is
    // given.
    std::string TPuzzleDetails::*Text;
    std::size_t Limit;
};

// The order in which the fields are written.
constexpr std::array<TField, 6> kFields = {{
    {"title", &TPuzzleDetails::Title, kMaxDetailLineBytes},
    {"author", &TPuzzleDetails::Author, kMaxDetailLineBytes},
    {"copyright", &TPuzzleDetails::Copyright, kMaxDetailLineBytes},
    {"publisher", &TPuzzleDetails::Publisher, kMaxDetailLineBytes},
    {"date", &TPuzzleDetails::Date, kMaxDetailLineBytes},
    {"notes", &TPuzzleDetails::Notes, kMaxDetailNotesBytes},
}};

const TField* FieldNamed(std::string_view name) {
    for (const TField& field : kFields)
        if (name == field.Name)
            return &field;
    return nullptr;
}

bool ValidName(const std::string& name) {
    if (name.empty())
        return false;
    for (char ch : name)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-'))
            return false;
    return true;
}

// A line holds no line break: each becomes a blank.
std::string OneLine(std::string text) {
    for (char& ch : text)
        if (ch == '\n' || ch == '\r' || ch == '\t')
            ch = ' ';
    return text;
}

// The name's length goes into one byte, so a name may have at most 255 bytes; names that came
// through ParseDetailsSection do, as their length was read from one byte.
void PutField(std::string& body, const std::string& name, const std::string& text) {
    PutLittleEndian(body, static_cast<std::uint32_t>(name.size()), 1);
    body += name;
    PutLittleEndian(body, static_cast<std::uint32_t>(text.size()), 4);
    body += text;
}

}  // namespace

bool TPuzzleDetails::Empty() const {
    for (const TField& field : kFields)
        if (!(this->*field.Text).empty())
            return false;
    return Unknown.empty();
}

TPuzzleDetails BoundedDetails(TPuzzleDetails details) {
    // Counts the known texts still filled after cutting, at most 6, so Unknown keeps room for at
    // least 58. With 6 known and 62 unknown, the last 4 unknown are dropped.
    std::size_t known = 0;
    for (const TField& field : kFields) {
        std::string& text = details.*field.Text;
        // The limit also tells a one-line field from the notes: giving the notes the same limit as
        // the lines would strip their line breaks.
        text = CutUtf8(field.Limit == kMaxDetailLineBytes ? OneLine(text) : text, field.Limit);
        known += text.empty() ? 0 : 1;
    }
    // Every field of the section counts against its limit: a later version's fields yield to
    // ours, so that what is written here is always read back.
    if (details.Unknown.size() + known > kMaxDetailFields)
        details.Unknown.resize(kMaxDetailFields - known);
    return details;
}

std::string DetailsSectionImage(const TPuzzleDetails& details) {
    if (details.Empty())
        return {};
    std::string body;
    std::uint32_t count = 0;
    // The fields are gathered apart because their count stands before them. A lone title "Hi"
    // takes 1 + 5 + 4 + 2 = 12 bytes, the body 14 with its count, and the section 28 with its
    // header.
    std::string fields;
    for (const TField& field : kFields)
        if (const std::string& text = details.*field.Text; !text.empty()) {
            PutField(fields, field.Name, text);
            ++count;
        }
    for (const auto& [name, text] : details.Unknown) {
        PutField(fields, name, text);
        ++count;
    }
    PutLittleEndian(body, count, 2);
    body += fields;
    std::string image(kDetailsSectionTag);
    PutLittleEndian(image, kDetailsSectionVersion, 2);
    PutLittleEndian(image, static_cast<std::uint32_t>(body.size()), 4);
    return image + body;
}

TDetailsRead ParseDetailsSection(std::string_view bytes, TPuzzleDetails& details, std::size_t* used) {
    details = {};
    if (!bytes.starts_with(kDetailsSectionTag))
        return TDetailsRead::None;
    TSectionReader header(bytes.substr(kDetailsSectionTag.size()));
    std::uint32_t version = 0;
    std::uint32_t length = 0;
    if (!header.Take(2, version))
        return TDetailsRead::Damaged;
    // Tested before the length is read, since a later version may lay out everything after its
    // number differently.
    if (version > kDetailsSectionVersion)
        return TDetailsRead::Newer;
    // The subtraction cannot wrap: by then the tag, version and length have been read, so at least
    // 14 bytes are there.
    if (version != kDetailsSectionVersion || !header.Take(4, length) ||
        length > kMaxDetailsSectionBytes - kDetailsSectionHeaderBytes ||
        bytes.size() - kDetailsSectionHeaderBytes < length)
        return TDetailsRead::Damaged;

    TSectionReader body(bytes.substr(kDetailsSectionHeaderBytes, length));
    std::uint32_t count = 0;
    if (!body.Take(2, count) || count == 0 || count > kMaxDetailFields)
        return TDetailsRead::Damaged;
    // Filled apart from the caller's details, so damage in a later field leaves those empty, not
    // half read.
    TPuzzleDetails read;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t nameBytes = 0;
        std::uint32_t textBytes = 0;
        std::string name;
        std::string text;
        // An empty text counts as damage, as the writer skips empty fields; this also lets a
        // filled slot below mean that the name came twice.
        if (!body.Take(1, nameBytes) || !body.TakeText(nameBytes, name) || !ValidName(name) ||
            !body.Take(4, textBytes) || textBytes == 0 || textBytes > kMaxDetailNotesBytes ||
            !body.TakeText(textBytes, text) || !IsValidUtf8(text))
            return TDetailsRead::Damaged;
        if (const TField* field = FieldNamed(name)) {
            std::string& slot = read.*field->Text;
            if (!slot.empty() || text.size() > field->Limit)
                return TDetailsRead::Damaged;
            slot = std::move(text);
        } else {
            read.Unknown.emplace_back(std::move(name), std::move(text));
        }
    }
    // Bytes left over within the stated length mean that the count and the length disagree.
    if (!body.AtEnd())
        return TDetailsRead::Damaged;
    details = std::move(read);
    if (used)
        *used = kDetailsSectionHeaderBytes + length;
    return TDetailsRead::Loaded;
}
