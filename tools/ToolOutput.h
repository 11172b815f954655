#pragma once
// Standard output and error for lexidic: raw bytes out, UTF-8 text for people.
#include <exception>
#include <string>
#include <string_view>

// Writes the bytes unchanged to standard output; false when the write fails.
bool WriteStdout(std::string_view bytes);

// "CLASSNAME: MESSAGE" on standard error, the message in UTF-8. Other std::exceptions print
// as "Error: what()".
void ReportException(const std::exception& e);

// One line on standard error (UTF-8).
void ReportError(const std::string& utf8Line);
