#pragma once
// A file that cannot be read, for the tests of unreadable dictionaries, also when the tests
// run as root, whose capabilities CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH read past any
// permission bits.
#include <string>

// Takes every permission away from an existing file and, for the calling thread, the two
// capabilities, for the object's lifetime; both come back afterwards. ok() is false, with
// why(), when the file stays readable here all the same.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::string& path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }

private:
    std::string path_;
    unsigned mode_ = 0;
    bool capsLowered_ = false;
    bool ok_ = false;
    std::string why_;
};

// For a child process about to start a program: removes the two capabilities from the
// bounding set and from every set of the thread, so that the program it starts has them
// neither. Empty string, or why it is impossible here.
std::string DropFileAccessOverrideForGood();

// Whether opening the file for reading fails with a permission error.
bool ReadingIsRefused(const std::string& path);
