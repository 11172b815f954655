// lexidic list ARCHIVE: one line per member the reader's walk reaches, fields separated by
// tabs: name, method id, expanded size, packed size, checksum (unsigned), locked or open.
#include <sstream>

#include "archive/Compress.h"
#include "archive/Exceptions.h"
#include "basics/Cp1251.h"
#include "tools/Commands.h"
#include "tools/ToolOutput.h"

namespace {

std::string MethodId(std::uint8_t mode) {
    return mode < CompressionCodes.size() ? CompressionCodes[mode] : "#" + std::to_string(mode);
}

} // namespace

int ListCommand(const TArgs& args) {
    if (args.size() != 1)
        return ExitUsage;
    std::ostringstream lines;
    try {
        TFileStream file(args[0]);
        TCompress compress;
        TCompressHeader hdr;
        std::string cid;
        compress.CheckHeader(file, hdr, cid);
        compress.WalkMembers(file, hdr, [&](const TCompressedFileHeader& fhdr, const std::string& name) {
            lines << Cp1251ToUtf8(name) << '\t' << MethodId(fhdr.CompressedMode) << '\t' << fhdr.Fullsize << '\t'
                  << fhdr.CompressedSize << '\t' << static_cast<std::uint32_t>(fhdr.Checksum) << '\t'
                  << (fhdr.Locked > 0 ? "locked" : "open") << '\n';
            return false;
        });
    } catch (const std::exception& e) {
        ReportException(e);
        return ExitFailure;
    }
    return WriteStdout(lines.str()) ? ExitOk : ExitFailure;
}
