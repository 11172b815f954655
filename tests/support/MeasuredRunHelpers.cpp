/*
 * Forks a child whose standard streams become /dev/null and two pipes, and polls both pipes in the
 * parent while the program runs. Both are drained together because a child blocked on a full pipe
 * would never finish. The child is reaped after the reading loop, which yields its exit status and
 * resource usage in one call. A failure to start comes back through the error pipe as text with a
 * fixed prefix.
 */
#include "tests/support/MeasuredRunHelpers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>

#include "tests/support/FileAccessHelpers.h"

namespace {

using Clock = std::chrono::steady_clock;

// In the child: a failure to start is written to the error pipe and ends the child.
[[noreturn]] void ChildFails(int errFd, const std::string& why) {
    const std::string text = "setup: " + why + "\n";
    [[maybe_unused]] ssize_t n = ::write(errFd, text.data(), text.size());
    // _exit skips the exit handlers and stdio buffers that fork copied from the test process.
    _exit(127);
}

[[noreturn]] void StartChild(const std::string& program, const std::vector<std::string>& args,
                             const TRunLimits& limits, int outFd, int errFd) {
    const int in = ::open("/dev/null", O_RDONLY);
    // The copies made by dup2 lack the close-on-exec flag, so they outlive execv while the
    // original pipe descriptors close there.
    if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0)
        ChildFails(errFd, std::strerror(errno));
    if (!limits.workFolder.empty() && ::chdir(limits.workFolder.c_str()) != 0)
        ChildFails(2, std::string("chdir: ") + std::strerror(errno));
    if (limits.withoutFileAccessOverride) {
        const std::string why = DropFileAccessOverrideForGood();
        if (!why.empty())
            ChildFails(2, why);
    }
    // The program's path serves as argv[0], and execv needs the null pointer at the end.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ChildFails(2, std::string("exec: ") + std::strerror(errno));
}

double Seconds(const timeval& tv) { return static_cast<double>(tv.tv_sec) + tv.tv_usec / 1e6; }

}  // namespace

long ParentResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        // Drops the rest of the line, so the next word read is again a line's key.
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

TMeasuredRun RunMeasured(const std::string& program, const std::vector<std::string>& args,
                         const TRunLimits& limits) {
    TMeasuredRun run;
    int outPipe[2];
    int errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
        run.setupError = std::strerror(errno);
        return run;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.setupError = std::strerror(errno);
        return run;
    }
    if (pid == 0)
        StartChild(program, args, limits, outPipe[1], errPipe[1]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    const Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.timeoutSeconds));
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The loop goes on after the kill: the pipes still hold what the child wrote, and they end
        // once their write ends are closed. The flag keeps the kill from being repeated.
        if (left <= 0 && !run.timedOut) {
            run.timedOut = true;
            ::kill(pid, SIGKILL);
        }
        // With 250 ms left poll waits at most 250 ms, and never over a second, so the deadline is
        // noticed even when the child is silent.
        if (::poll(fds, 2, run.timedOut ? 1000 : static_cast<int>(std::min<long long>(left, 1000))) < 0 &&
            errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(fds[i].fd);
                // poll ignores a negative descriptor, so the other pipe can go on alone.
                fds[i].fd = -1;
                --open;
                continue;
            }
            const auto bytes = static_cast<std::size_t>(n);
            if (i == 1) {
                run.err.append(buffer, bytes);
                continue;
            }
            // With 1,048,576 bytes to keep and 1,040,000 held, a read of 65,536 appends 8,576 but
            // counts in full. Reading past the limit keeps the child from blocking.
            if (run.out.size() < limits.keepOut)
                run.out.append(buffer, std::min(bytes, limits.keepOut - run.out.size()));
            run.outBytes += bytes;
        }
    }
    int raw = 0;
    rusage usage {};
    while (::wait4(pid, &raw, 0, &usage) < 0 && errno == EINTR) {
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peakRssKiB = usage.ru_maxrss;
    if (WIFEXITED(raw))
        run.status = WEXITSTATUS(raw);
    else if (WIFSIGNALED(raw))
        run.signal = WTERMSIG(raw);
    // A program may itself exit with 127, so the prefix is required as well.
    if (run.status == 127 && run.err.rfind("setup: ", 0) == 0)
        run.setupError = run.err;
    return run;
}
