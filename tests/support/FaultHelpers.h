#pragma once
// Ways to make saving fail for real, for the fault tests: a folder that cannot be written
// (also when the tests run as root, where permission bits stop nothing), a small file
// system that can be filled, and a child process to run a body in and to kill.
#include <functional>
#include <string>

// Takes write permission away from an existing folder for its lifetime: permission bits for
// an ordinary user, a read-only bind mount of the folder onto itself (in a mount namespace
// private to this thread) for root. ok() is false, with why(), when neither works here.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const std::string& folder);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }

private:
    std::string folder_;
    bool ok_ = false;
    bool mounted_ = false;
    bool chmodded_ = false;
    std::string why_;
};

// Moves the calling thread into a mount namespace of its own (with a user namespace when it
// lacks the right to mount), so that mounts made afterwards are seen by nobody else.
// Returns an empty string, or why it is impossible here.
std::string EnterPrivateMounts();

// Mounts a tmpfs of `bytes` bytes on an existing folder; empty string or the reason.
std::string MountSmallTmpfs(const std::string& folder, std::size_t bytes);

// Writes `file` until its file system refuses another byte, so that the next write there
// meets a full disk. Empty string, or why the file could not be made.
std::string FillFileSystemWith(const std::string& file);

// Runs body in a forked child and gives back what it returned: "" for success, a text
// starting with "SKIP: " when the check cannot run here, anything else describes a failure.
// A child that dies without answering is reported as a failure.
std::string RunInChild(const std::function<std::string()>& body);
inline bool IsSkip(const std::string& outcome) { return outcome.rfind("SKIP: ", 0) == 0; }
