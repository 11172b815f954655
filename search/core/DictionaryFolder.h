#pragma once
// The dictionary files of a folder: every entry whose name ends in ".dic", the extension's
// letters in either case (Alpha.DIC too), files and folders alike, hidden ones included.
// The names are given in the listing's order, which is made independent of the file system
// by sorting them byte by byte; the dictionary menu puts each new item on top, so its order
// is the reverse.
#include <string>
#include <vector>

// The file names (as the file system spells them, UTF-8), in listing order. A missing or
// unreadable folder gives none.
std::vector<std::string> ListDictionaryNames(const std::string& folder);
