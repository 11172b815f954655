// libFuzzer target: the whole archive walk over arbitrary file contents, asking for "5.dic".
#include <cstddef>
#include <cstdint>

#include "archive/Compress.h"
#include "archive/Exceptions.h"
#include "fuzz/FuzzLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMemoryStream archive;
    archive.WriteBuffer(data, static_cast<std::int64_t>(size));
    archive.SetPosition(0);
    TMemoryStream out;
    try {
        TCompress(FuzzMaxExpandedSize).ExpandStreamFromArchive(archive, out, "5.dic");
    } catch (const Exception&) {
    }
    return 0;
}
