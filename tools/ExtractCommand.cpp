// lexidic extract ARCHIVE MEMBER: the bytes the reader expands for MEMBER, unchanged, on
// standard output; nothing for an absent member. Output is written only after the whole
// expansion succeeded, so a failure leaves standard output empty.
#include <algorithm>

#include "archive/Compress.h"
#include "archive/Exceptions.h"
#include "basics/Cp1251.h"
#include "tools/Commands.h"
#include "tools/ToolOutput.h"

int ExtractCommand(const TArgs& args) {
    if (args.size() != 2)
        return ExitUsage;
    // An ASCII name ("5.dic") is the same in both encodings; converting only other names
    // spares the common case the loading of the code page tables.
    const bool ascii = std::all_of(args[1].begin(), args[1].end(), [](char c) { return (c & 0x80) == 0; });
    bool ok = true;
    const std::string member = ascii ? args[1] : Utf8ToCp1251(args[1], &ok);
    if (!ok) {
        ReportError("lexidic: the member name has characters outside Windows-1251");
        return ExitUsage;
    }
    TMemoryStream out;
    try {
        TCompress().ExpandStreamFromArchive(args[0], out, member);
    } catch (const std::exception& e) {
        ReportException(e);
        return ExitFailure;
    }
    return WriteStdout(out.Bytes()) ? ExitOk : ExitFailure;
}
