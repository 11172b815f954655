/*
 * Sends results to standard output through C stdio and diagnostics to standard error through
 * iostreams. Exceptions are sorted by dynamic type, then go through ReportError.
 */
#include "tools/ToolOutput.h"

#include <cstdio>
#include <iostream>

#include "archive/Exceptions.h"
#include "basics/Cp1251.h"

bool WriteStdout(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        return false;
    // Buffered bytes may fail only when flushed, so a full fwrite count alone does not prove
    // success.
    return std::fflush(stdout) == 0;
}

void ReportException(const std::exception& e) {
    // Tested before Exception, whose branch would convert the already UTF-8 path a second time.
    if (const auto* open = dynamic_cast<const EFOpenError*>(&e)) {
        // Its message holds the path as given on the command line, already UTF-8.
        ReportError(std::string(open->ClassName()) + ": " + open->Message());
    } else if (const auto* archive = dynamic_cast<const Exception*>(&e)) {
        ReportError(std::string(archive->ClassName()) + ": " + Cp1251ToUtf8(archive->Message()));
    } else {
        ReportError(std::string("Error: ") + e.what());
    }
}

void ReportError(const std::string& utf8Line) {
    std::cerr << utf8Line << '\n';
}
