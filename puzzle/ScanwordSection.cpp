/*
 * Turns a сканворд's layout into bytes and back, in two forms that share one body format. Body
 * writes that format and ReadBody reads it; how an embedded image is stored is the one difference
 * between the forms, so it is passed in as a callback. The file's form adds a header and holds the
 * image bytes themselves, while the history's form has no header and can be read back only with
 * the store it was written with. Reading collects cells and pictures in local vectors and hands
 * them over in one Assign at the end, so refused input leaves the layout as it was.
 */
#include "puzzle/ScanwordSection.h"

#include <algorithm>
#include <functional>

#include "basics/CellKinds.h"
#include "basics/Cp1251.h"
#include "puzzle/SectionBytes.h"

namespace {

// These values are written into the body, so they are part of the format. ReadPictures refuses
// anything above kImageEmbedded, which therefore has to stay the largest.
enum : std::uint32_t { kImageByName = 0, kImageEmbedded = 1 };

// How an embedded image goes into the body and comes back: its bytes in the file, an index
// into the picture store in the history.
using TImageWriter = std::function<void(std::string& body, const std::shared_ptr<const std::string>& bytes)>;
using TImageReader = std::function<bool(TSectionReader& body, std::shared_ptr<const std::string>& bytes)>;

// The fields go out in the order ReadClueCells and ReadPictures take them, so a change here needs
// the same change there. PutLittleEndian keeps only the low bytes of a value, so the layout must
// already be within the format's limits.
std::string Body(const TScanwordLayout& layout, const TImageWriter& writeImage) {
    std::string body;
    PutLittleEndian(body, static_cast<std::uint32_t>(layout.ClueCells().size()), 4);
    for (const TClueCell& cell : layout.ClueCells()) {
        PutLittleEndian(body, static_cast<std::uint32_t>(cell.Col), 2);
        PutLittleEndian(body, static_cast<std::uint32_t>(cell.Row), 2);
        PutLittleEndian(body, static_cast<std::uint32_t>(cell.Clues.size()), 1);
        for (const TScanClue& clue : cell.Clues) {
            PutLittleEndian(body, static_cast<std::uint32_t>(clue.Arrow), 1);
            PutLittleEndian(body, static_cast<std::uint32_t>(clue.Text.size()), 2);
            body += clue.Text;
            PutLittleEndian(body, static_cast<std::uint32_t>(clue.Answer.size()), 1);
            body += clue.Answer;
        }
    }
    PutLittleEndian(body, static_cast<std::uint32_t>(layout.Pictures().size()), 2);
    for (const TPictureBlock& picture : layout.Pictures()) {
        PutLittleEndian(body, static_cast<std::uint32_t>(picture.Col), 2);
        PutLittleEndian(body, static_cast<std::uint32_t>(picture.Row), 2);
        PutLittleEndian(body, static_cast<std::uint32_t>(picture.Width), 2);
        PutLittleEndian(body, static_cast<std::uint32_t>(picture.Height), 2);
        PutLittleEndian(body, static_cast<std::uint32_t>(picture.ImageName.size()), 2);
        body += picture.ImageName;
        PutLittleEndian(body, picture.ImageBytes ? kImageEmbedded : kImageByName, 1);
        if (picture.ImageBytes)
            writeImage(body, picture.ImageBytes);
    }
    return body;
}

bool ReadClue(TSectionReader& body, TScanClue& clue) {
    std::uint32_t arrow = 0, textBytes = 0, answerBytes = 0;
    // Each length is held against its limit before the text is taken, and the arrow is checked
    // before the cast below. On failure the clue may be half filled; the callers drop it with the
    // whole vector.
    if (!body.Take(1, arrow) || arrow >= kScanArrowCount || !body.Take(2, textBytes) ||
        textBytes > kMaxScanClueTextBytes || !body.TakeText(textBytes, clue.Text) || !IsValidUtf8(clue.Text) ||
        !body.Take(1, answerBytes) || answerBytes > kMaxScanAnswerBytes || !body.TakeText(answerBytes, clue.Answer))
        return false;
    clue.Arrow = static_cast<TScanArrow>(arrow);
    return IsScanAnswer(clue.Answer);
}

bool ReadClueCells(TSectionReader& body, int cols, int rows, std::vector<TClueCell>& cells) {
    std::uint32_t count = 0;
    // Places are distinct, so a 10 x 10 grid can have at most 100 clue cells. Checking this before
    // the reserve keeps a damaged count from asking for billions of cells.
    if (!body.Take(4, count) || count > static_cast<std::uint32_t>(cols) * static_cast<std::uint32_t>(rows))
        return false;
    cells.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t col = 0, row = 0, clueCount = 0;
        if (!body.Take(2, col) || !body.Take(2, row) || !body.Take(1, clueCount) || col >= static_cast<std::uint32_t>(cols) ||
            row >= static_cast<std::uint32_t>(rows) || clueCount > kMaxCluesPerCell)
            return false;
        TClueCell cell{static_cast<int>(col), static_cast<int>(row), {}};
        // Each place once, in order: the layout looks cells up by it.
        if (!cells.empty() && !ClueCellBefore(cells.back().Col, cells.back().Row, cell.Col, cell.Row))
            return false;
        cell.Clues.resize(clueCount);
        for (TScanClue& clue : cell.Clues)
            if (!ReadClue(body, clue))
                return false;
        cells.push_back(std::move(cell));
    }
    return true;
}

bool ReadPictures(TSectionReader& body, int cols, int rows, const TImageReader& readImage,
                  std::vector<TPictureBlock>& pictures) {
    std::uint32_t count = 0;
    if (!body.Take(2, count) || count > kMaxPictureBlocks)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t col = 0, row = 0, width = 0, height = 0, nameBytes = 0, kind = 0;
        // Both terms come from two-byte fields, so the 32-bit sum cannot wrap (at most 131070). In
        // a grid of 10 columns, column 8 with width 2 just fits, and width 3 gives 11 and is
        // refused.
        if (!body.Take(2, col) || !body.Take(2, row) || !body.Take(2, width) || !body.Take(2, height) ||
            width == 0 || height == 0 || col + width > static_cast<std::uint32_t>(cols) ||
            row + height > static_cast<std::uint32_t>(rows))
            return false;
        TPictureBlock picture{static_cast<int>(col), static_cast<int>(row), static_cast<int>(width),
                              static_cast<int>(height), {}, nullptr};
        if (!body.Take(2, nameBytes) || nameBytes > kMaxPictureNameBytes ||
            !body.TakeText(nameBytes, picture.ImageName) || !IsValidUtf8(picture.ImageName) || !body.Take(1, kind) ||
            kind > kImageEmbedded)
            return false;
        // For a picture by name no bytes follow the kind, and ImageBytes stays null; that null is
        // what makes Body write kImageByName again.
        if (kind == kImageEmbedded && !readImage(body, picture.ImageBytes))
            return false;
        for (const TPictureBlock& other : pictures)
            if (other.Overlaps(picture))
                return false;
        pictures.push_back(std::move(picture));
    }
    return true;
}

// The bytes must be used up exactly: anything left after the last picture refuses the whole body.
bool ReadBody(std::string_view bytes, int cols, int rows, const TImageReader& readImage, TScanwordLayout& layout) {
    TSectionReader body(bytes);
    std::vector<TClueCell> cells;
    std::vector<TPictureBlock> pictures;
    if (!ReadClueCells(body, cols, rows, cells) || !ReadPictures(body, cols, rows, readImage, pictures) || !body.AtEnd())
        return false;
    // A clue cell inside a picture would be two kinds at once.
    for (const TClueCell& cell : cells)
        for (const TPictureBlock& picture : pictures)
            if (picture.Contains(cell.Col, cell.Row))
                return false;
    layout.Assign(std::move(cells), std::move(pictures));
    return true;
}

}  // namespace

// Compares pointers, not contents: pictures sharing one string share an index, while an equal copy
// elsewhere in memory gets its own. Entries are only appended, so indexes in earlier states stay
// valid until Clear.
std::uint32_t TPictureStore::Keep(const std::shared_ptr<const std::string>& bytes) {
    for (std::size_t i = 0; i < images_.size(); ++i)
        if (images_[i] == bytes)
            return static_cast<std::uint32_t>(i);
    images_.push_back(bytes);
    return static_cast<std::uint32_t>(images_.size() - 1);
}

std::shared_ptr<const std::string> TPictureStore::At(std::uint32_t index) const {
    return index < images_.size() ? images_[index] : nullptr;
}

std::string ScanwordSectionImage(const TScanwordLayout& layout) {
    // The body is built first because the header states its length.
    const std::string body = Body(layout, [](std::string& out, const std::shared_ptr<const std::string>& bytes) {
        PutLittleEndian(out, static_cast<std::uint32_t>(bytes->size()), 4);
        out += *bytes;
    });
    std::string image(kScanwordSectionTag);
    PutLittleEndian(image, kScanwordSectionVersion, 2);
    PutLittleEndian(image, static_cast<std::uint32_t>(body.size()), 4);
    return image + body;
}

TScanwordSectionRead ParseScanwordSection(std::string_view bytes, int cols, int rows, TScanwordLayout& layout,
                                          std::size_t* used) {
    if (bytes.empty())
        return TScanwordSectionRead::None;
    // Compares only as much of the tag as there are bytes, to tell a cut section from no section:
    // "Lexi" alone matches and ends as Damaged below, while "Lexx" gives None.
    const std::size_t tagBytes = std::min(bytes.size(), kScanwordSectionTag.size());
    if (bytes.substr(0, tagBytes) != kScanwordSectionTag.substr(0, tagBytes))
        return TScanwordSectionRead::None;
    TSectionReader header(bytes.substr(tagBytes));
    std::uint32_t version = 0, length = 0;
    if (tagBytes < kScanwordSectionTag.size() || !header.Take(2, version))
        return TScanwordSectionRead::Damaged;
    // Decided before the length is read, since a later version may lay out everything after its
    // number differently.
    if (version > kScanwordSectionVersion)
        return TScanwordSectionRead::Newer;
    // Once Take(4) has succeeded, all 14 header bytes are known to be there, so the subtraction in
    // the last test cannot wrap. With 100 bytes a length of 86 fits and 87 is Damaged.
    if (version != kScanwordSectionVersion || !header.Take(4, length) ||
        length > kMaxScanwordSectionBytes - kScanwordSectionHeaderBytes ||
        bytes.size() - kScanwordSectionHeaderBytes < length)
        return TScanwordSectionRead::Damaged;
    const TImageReader readImage = [](TSectionReader& body, std::shared_ptr<const std::string>& out) {
        std::uint32_t size = 0;
        std::string image;
        if (!body.Take(4, size) || size > kMaxEmbeddedImageBytes || !body.TakeText(size, image))
            return false;
        // An image of size 0 still gets a non-null pointer, so it stays an embedded one when
        // written again.
        out = std::make_shared<const std::string>(std::move(image));
        return true;
    };
    // Cut to the stated length, so that ReadBody's end check concerns this section only and other
    // bytes may follow it.
    if (!ReadBody(bytes.substr(kScanwordSectionHeaderBytes, length), cols, rows, readImage, layout))
        return TScanwordSectionRead::Damaged;
    if (used)
        *used = kScanwordSectionHeaderBytes + length;
    return TScanwordSectionRead::Loaded;
}

std::string ScanwordStateImage(const TScanwordLayout& layout, TPictureStore& store) {
    return Body(layout, [&store](std::string& out, const std::shared_ptr<const std::string>& bytes) {
        PutLittleEndian(out, store.Keep(bytes), 4);
    });
}

bool ParseScanwordState(std::string_view bytes, const TPictureStore& store, TScanwordLayout& layout) {
    const TImageReader readImage = [&store](TSectionReader& body, std::shared_ptr<const std::string>& out) {
        std::uint32_t index = 0;
        if (!body.Take(4, index))
            return false;
        out = store.At(index);
        // An index the store does not hold refuses the whole state.
        return out != nullptr;
    };
    // The state does not record the grid's size, so places are checked only against the largest
    // grid; one outside the current, smaller grid passes here.
    return ReadBody(bytes, kMaxGridSide, kMaxGridSide, readImage, layout);
}
