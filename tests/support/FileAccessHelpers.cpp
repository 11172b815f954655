/*
 * Makes files unreadable even to a process that holds the capabilities to pass over permission
 * bits. UnreadableFile does so for its lifetime: it removes the mode bits, lowers the effective
 * capabilities, tests the result with a real open and restores both at the end.
 * DropFileAccessOverrideForGood gives the capabilities up with no way back. Capability sets belong
 * to the calling thread, so other running threads keep theirs.
 */
#include "tests/support/FileAccessHelpers.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Either capability alone is enough to read a file without permission, so both have to go.
constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

// Pid 0 in the header means the calling thread. Version 3 spreads each set over several 32-bit
// words, hence the array.
struct TCaps {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
};

bool GetCaps(TCaps& caps) { return syscall(SYS_capget, &caps.header, caps.data) == 0; }
bool SetCaps(TCaps& caps) { return syscall(SYS_capset, &caps.header, caps.data) == 0; }

// The member pointer chooses the effective, permitted or inheritable set. Only the two override
// bits change; other capabilities stay.
void Clear(__u32 __user_cap_data_struct::*set, TCaps& caps) {
    for (int cap : kOverrides)
        caps.data[CAP_TO_INDEX(cap)].*set &= ~CAP_TO_MASK(cap);
}

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

// Only a permission error counts: a missing file gives false. O_NONBLOCK keeps the open from
// waiting for a writer on a FIFO.
bool ReadingIsRefused(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

UnreadableFile::UnreadableFile(const std::string& path) : path_(path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why_ = Errno("stat");
        return;
    }
    // Saved before the chmod for the destructor. The mask drops the file type but keeps the
    // setuid, setgid and sticky bits.
    mode_ = st.st_mode & 07777;
    if (::chmod(path.c_str(), 0) != 0) {
        why_ = Errno("chmod");
        return;
    }
    // Only the effective set is lowered: the permitted set keeps the capabilities, so they
    // can be raised again.
    TCaps caps;
    if (GetCaps(caps)) {
        Clear(&__user_cap_data_struct::effective, caps);
        capsLowered_ = SetCaps(caps);
    }
    // The real open decides, not the success of the steps before it; an ordinary user had nothing
    // to lower.
    ok_ = ReadingIsRefused(path);
    if (!ok_)
        why_ = "the file stays readable after chmod 0 and lowering CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH";
}

UnreadableFile::~UnreadableFile() {
    if (capsLowered_) {
        TCaps caps;
        if (GetCaps(caps)) {
            for (int cap : kOverrides) {
                __user_cap_data_struct& d = caps.data[CAP_TO_INDEX(cap)];
                // The kernel refuses effective bits outside the permitted set, so for an ordinary
                // user nothing is raised and the call still succeeds.
                if (d.permitted & CAP_TO_MASK(cap))
                    d.effective |= CAP_TO_MASK(cap);
            }
            SetCaps(caps);
        }
    }
    ::chmod(path_.c_str(), mode_);
}

std::string DropFileAccessOverrideForGood() {
    for (int cap : kOverrides) {
        // Without CAP_SETPCAP the bounding set cannot shrink; a program started by root would
        // then get the capabilities back.
        if (prctl(PR_CAPBSET_READ, cap, 0, 0, 0) == 1 && prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0)
            return Errno("PR_CAPBSET_DROP");
    }
    TCaps caps;
    if (!GetCaps(caps))
        return Errno("capget");
    // Clearing the permitted set makes this final, since a thread can't add to it by capset. All
    // three sets go in one call, because the effective set may not exceed the permitted one.
    Clear(&__user_cap_data_struct::effective, caps);
    Clear(&__user_cap_data_struct::permitted, caps);
    Clear(&__user_cap_data_struct::inheritable, caps);
    if (!SetCaps(caps))
        return Errno("capset");
    return "";
}
