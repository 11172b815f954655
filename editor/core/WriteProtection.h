#pragma once
// Whether a save would replace a file its mode protects: the file exists and grants no write
// permission to the class the user falls in (owner, group, others), as a file listing shows
// it. The mode decides, not the right to write: the superuser may replace any file, yet a
// file marked read-only is one its owner meant to keep, and other editors ask first too.
#include <string>

bool IsWriteProtected(const std::string& path);
