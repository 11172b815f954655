// Start-up of the real program to its first painted frame: fork and exec of the built
// `lexigrid` (dynamic loading, Qt's start, the seven windows, the dictionary menu built from
// the Dictions folder, the 10 by 10 start grid) until the main window's first frame has been
// painted and handed to the screen, on Qt's offscreen platform.
//
// The program has no hook for this. Qt itself reports each flush of a painted window to the
// screen under its logging category "qt.widgets.painting" (info level); the child runs with
// that category enabled and its standard error piped to the parent, and the first "Flushing"
// line marks the first frame (the grid is painted before the window's backing store is
// flushed). The child is then killed. Wall time is from before fork to that line; the child's
// CPU time (user + system, from wait4) is reported beside it.
//
// Each child starts in a fresh working folder whose Dictions holds 0 or 50 dictionaries
// (copies of the default ones from $LEXIGRID_DICTIONS, default run/Dictions, under 50
// different names) and with an empty settings folder. Target: under 300 ms with 50.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/DefaultDictionaries.h"
#include "bench/ScratchFolder.h"
#include "search/core/DictionaryFolder.h"

namespace fs = std::filesystem;

namespace {



// A working folder with `count` dictionaries in its Dictions, made once per count.
fs::path WorkFolder(const TScratchFolder& scratch, int count) {
    const fs::path work = scratch.root / ("work" + std::to_string(count));
    if (fs::exists(work))
        return work;
    fs::create_directories(work / "Dictions");
    const std::vector<std::string> names = ListDictionaryNames(DictionaryFolderOfBenchmarks());
    for (int i = 0; i < count; ++i) {
        const std::string& name = names[static_cast<std::size_t>(i) % names.size()];
        const std::string copy = std::to_string(i / static_cast<int>(names.size()) + 1) + "-" + name;
        fs::copy_file(fs::path(DictionaryFolderOfBenchmarks()) / name, work / "Dictions" / copy);
    }
    return work;
}

struct TStartup {
    double seconds = 0;     // fork to the first frame
    double cpuSeconds = 0;  // the child's user + system time until it was killed
    bool painted = false;
};

// Reads the child's standard error until the first flush; false at its end.
bool WaitForFirstFrame(int fd) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        pending.append(buffer, static_cast<std::size_t>(n));
        if (pending.find("Flushing") != std::string::npos)
            return true;
        // Keep only a tail long enough to hold the marker split across reads.
        if (pending.size() > 64)
            pending.erase(0, pending.size() - 64);
    }
}

TStartup StartOnce(const fs::path& work, const fs::path& config) {
    TStartup result;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return result;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        if (chdir(work.c_str()) != 0)
            _exit(127);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("QT_LOGGING_RULES", "qt.widgets.painting.info=true", 1);
        execl(LEXIGRID_PATH, LEXIGRID_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return result;
    }
    result.painted = WaitForFirstFrame(pipeFds[0]);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kill(pid, SIGKILL);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return result;
}

TScratchFolder& Scratch() {
    static TScratchFolder scratch("lexigrid-startup");
    return scratch;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    const int dictionaries = static_cast<int>(state.range(0));
    const fs::path work = WorkFolder(Scratch(), dictionaries);
    const fs::path config = Scratch().root / "config";
    double cpu = 0;
    for (auto _ : state) {
        // A fresh settings folder each time: the program writes its settings file at start.
        fs::remove_all(config);
        fs::create_directories(config);
        const TStartup run = StartOnce(work, config);
        if (!run.painted) {
            state.SkipWithError("the program ended without painting a frame");
            return;
        }
        state.SetIterationTime(run.seconds);
        cpu += run.cpuSeconds;
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["dictionaries"] = dictionaries;
}

BENCHMARK(BM_StartupToFirstFrame)
    ->ArgName("dictionaries")
    ->Arg(0)
    ->Arg(50)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (ListDictionaryNames(DictionaryFolderOfBenchmarks()).empty()) {
        std::fprintf(stderr, "no dictionaries in %s: run scripts/make-dictionaries.sh first\n",
                     DictionaryFolderOfBenchmarks().c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
