/*
 * Reads a file's mode and tests the write bit of one class; a path that is missing or no regular
 * file counts as unprotected.
 */
#include "editor/core/WriteProtection.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

bool InGroup(gid_t group) {
    if (group == ::getegid())
        return true;
    // With size 0 getgroups only returns the count, which sizes the buffer.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got && i < count; ++i)
        if (groups[static_cast<std::size_t>(i)] == group)
            return true;
    return false;
}

}  // namespace

bool IsWriteProtected(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The first class that fits decides alone: with mode 0464 the owner is refused although the
    // group may write.
    if (st.st_uid == ::geteuid())
        return (st.st_mode & S_IWUSR) == 0;
    if (InGroup(st.st_gid))
        return (st.st_mode & S_IWGRP) == 0;
    return (st.st_mode & S_IWOTH) == 0;
}
