#pragma once
// Runs a program as a child process and measures it: its exit status or the signal that
// ended it, its peak resident memory (the kernel's ru_maxrss of the child, through wait4),
// its wall and processor time, and its output. A child still running when the time allowed
// is over is killed, so a hang fails a test instead of stopping it.
//
// The child is forked from the test process, whose resident pages count towards the child's
// peak until the program is started; keep large data out of the test process while running
// a program that is measured (ParentResidentKiB tells how much there is).
#include <cstddef>
#include <string>
#include <vector>

struct TRunLimits {
    double timeoutSeconds = 60;
    std::size_t keepOut = 1 << 20;  // bytes of standard output kept; the rest only counted
    std::string workFolder;         // the child's working folder; empty: the test's
    bool withoutFileAccessOverride = false;  // see DropFileAccessOverrideForGood
};

struct TMeasuredRun {
    int status = -1;          // the exit status; -1 when the program did not exit by itself
    int signal = 0;           // the signal that ended it, 0 when it exited
    bool timedOut = false;    // killed when the time allowed was over
    std::string out;          // standard output, its first keepOut bytes
    std::size_t outBytes = 0;  // all bytes written to standard output
    std::string err;          // standard error
    long peakRssKiB = 0;
    double seconds = 0;       // wall time
    double cpuSeconds = 0;    // user and system time
    std::string setupError;   // why the program could not be started; empty when it was
};

TMeasuredRun RunMeasured(const std::string& program, const std::vector<std::string>& args,
                         const TRunLimits& limits = {});

// Resident memory of the calling process now, in KiB.
long ParentResidentKiB();
