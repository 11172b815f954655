/*
 * Makes writes fail for real, through permission bits, mounts or a full file system, and runs a
 * body in a forked child. The mount and fill helpers return an empty string on success and
 * otherwise a reason, mostly built from errno. MountSmallTmpfs does not enter a private namespace
 * itself, so a caller that wants its mount hidden calls EnterPrivateMounts first. Nothing here
 * leaves that namespace again; entered inside RunInChild's body, it ends with the child.
 */
#include "tests/support/FaultHelpers.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

bool CanCreateFileIn(const std::string& folder) {
    const std::string probe = folder + "/.write-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// The flush makes the kernel's refusal show in the stream state before it is returned; a failed
// open shows there too.
bool WriteProcFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

std::string EnterPrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        // Read before unshare: inside a new user namespace without a mapping, both calls would
        // give the overflow id.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        // The kernel refuses CLONE_NEWUSER to a process with several threads; a freshly forked
        // child has one.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return Errno("cannot create a private mount namespace");
        // Without this an unprivileged process may not write gid_map.
        WriteProcFile("/proc/self/setgroups", "deny");
        // For uid 1000 the line is "0 1000 1": id 0 inside stands for 1000 outside, for one id.
        if (!WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return "cannot map the user into the new user namespace";
    }
    // A new namespace copies the mounts with their propagation, so shared ones would still pass
    // new mounts back.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return Errno("cannot make the mounts private");
    return {};
}

std::string MountSmallTmpfs(const std::string& folder, std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("lexigrid-test", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return Errno("cannot mount a tmpfs");
    return {};
}

std::string FillFileSystemWith(const std::string& file) {
    std::FILE* filler = std::fopen(file.c_str(), "wb");
    if (!filler)
        return Errno("cannot make the file that fills the disk");
    // Large blocks first, then byte by byte, so that not even a small write fits afterwards;
    // the tmpfs is small, so both loops end within its size.
    const std::string block(4096, 'f');
    for (int i = 0; i < 1024 && std::fwrite(block.data(), 1, block.size(), filler) == block.size(); ++i)
        std::fflush(filler);
    while (std::fputc('f', filler) != EOF && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
    return {};
}

UnwritableFolder::UnwritableFolder(const std::string& folder) : folder_(folder) {
    if (::geteuid() != 0) {
        chmodded_ = ::chmod(folder.c_str(), 0555) == 0;
        // A successful chmod proves little, as a capability may override the bits; the probe
        // decides.
        ok_ = chmodded_ && !CanCreateFileIn(folder);
        if (!ok_)
            why_ = "permission bits do not stop writing into " + folder;
        return;
    }
    // Root writes through permission bits; a read-only bind mount stops it.
    if (std::string err = EnterPrivateMounts(); !err.empty()) {
        why_ = err;
        return;
    }
    // Binding the folder onto itself makes it a mount point, which can turn read-only alone.
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        why_ = Errno("cannot bind-mount the folder");
        return;
    }
    // Set before the remount, so the destructor unmounts even when that fails.
    mounted_ = true;
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        why_ = Errno("cannot make the bind mount read-only");
        return;
    }
    ok_ = !CanCreateFileIn(folder);
    if (!ok_)
        why_ = "the read-only mount still takes new files";
}

UnwritableFolder::~UnwritableFolder() {
    if (mounted_)
        ::umount2(folder_.c_str(), MNT_DETACH);
    if (chmodded_)
        ::chmod(folder_.c_str(), 0755);
}

std::string RunInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0)
        return Errno("pipe");
    const pid_t pid = ::fork();
    if (pid < 0)
        return Errno("fork");
    if (pid == 0) {
        ::close(fds[0]);
        const std::string outcome = body();
        std::size_t done = 0;
        while (done < outcome.size()) {
            const ssize_t n = ::write(fds[1], outcome.data() + done, outcome.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string outcome;
    char buffer[512];
    // Reads to end of file before waitpid, since a child with more text than the pipe holds would
    // otherwise block forever.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        outcome.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The raw wait status is printed: exit code 1 shows as 256, death by signal 9 as 9.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child process died: status " + std::to_string(status) + (outcome.empty() ? "" : ", " + outcome);
    return outcome;
}
