// Start-up benchmark: runs each given program as a whole process, N times, alternating between
// them, and reports per program the median wall time from spawn to exit and the peak resident
// memory, each against the first program (the baseline).
#include <fcntl.h>
#include <spawn.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

// runOnce writes both fields together, and only when the run succeeds.
struct Run {
    double milliseconds = 0;
    long peakKilobytes = 0;
};

// path names the file to start and also the row in the table; runs receives the counted runs only,
// one per round.
struct Program {
    std::string path;
    std::vector<Run> runs;
};

void usage()
{
    std::fprintf(stderr,
                 "usage: startupbench [-n runs] [-w warm-up runs] [-t seconds] [-q] baseline program...\n"
                 "Runs every program (the first is the baseline) as a process, alternating,\n"
                 "and prints the median time to exit and the peak resident memory.\n"
                 "-t kills a run that takes longer (default 30 s); -q discards the programs' output.\n");
}

// quiet: the program's output and messages go to /dev/null.
bool runOnce(const std::string &path, bool quiet, int timeLimitSeconds, Run &run)
{
    char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // The clock starts before the spawn and stops after the child is reaped, so process creation,
    // loading and teardown all count.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawn returns the error number instead of setting errno, hence strerror(spawned)
    // below. It does not search PATH, so a bare name means a file in the current directory.
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "startupbench: cannot start %s: %s\n", path.c_str(), std::strerror(spawned));
        return false;
    }
    // A program that never quits (a message box waiting for a click) is killed at the time limit.
    const int exitFd = int(syscall(SYS_pidfd_open, pid, 0));
    // The descriptor becomes readable when the child ends, so poll serves as a wait with a time
    // limit. It does not reap the child: wait4 below still collects the status and usage, and
    // until then the pid cannot pass to another process, so kill reaches the right one.
    if (exitFd >= 0) {
        pollfd exited{exitFd, POLLIN, 0};
        int ready = 0;
        do {
            ready = poll(&exited, 1, timeLimitSeconds * 1000);
        } while (ready < 0 && errno == EINTR);
        close(exitFd);
        if (ready == 0) {
            // Control still goes on to wait4, which reaps the child; a child ended by this signal
            // then fails the WIFEXITED test, so the run returns false.
            kill(pid, SIGKILL);
            std::fprintf(stderr, "startupbench: %s did not quit within %d s\n", path.c_str(), timeLimitSeconds);
        }
    }
    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    do {
        // wait4 also hands back the resource usage of this one child, where
        // getrusage(RUSAGE_CHILDREN) would give the largest peak among all children reaped so far.
        waited = wait4(pid, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    const auto end = std::chrono::steady_clock::now();
    if (waited != pid) {
        std::fprintf(stderr, "startupbench: lost %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startupbench: %s did not exit cleanly (status %d)\n", path.c_str(), status);
        return false;
    }
    run.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    run.peakKilobytes = usage.ru_maxrss; // kilobytes on Linux
    return true;
}

// Takes its values by copy, so sorting leaves the caller's order alone. An even count gives the
// mean of the middle two: 10, 12, 14, 30 gives (12 + 14) / 2 = 13. At least one value is needed,
// which the minimum of 1 for -n guarantees.
template<typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

// A single failed run, warm-up or counted, ends the benchmark before any table is printed.
int main(int argc, char **argv)
{
    int runs = 10;
    int warmUps = 1;
    bool quiet = false;
    int timeLimit = 30;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "-n" || arg == "-w" || arg == "-t") && i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            // atoi gives 0 for text that is not a number: -n and -t refuse it, while -w accepts 0
            // and then skips the warm-up.
            if (value < (arg == "-w" ? 0 : 1)) {
                usage();
                return EXIT_FAILURE;
            }
            (arg == "-n" ? runs : arg == "-w" ? warmUps : timeLimit) = value;
        } else if (arg == "-q") {
            quiet = true;
        } else if (arg == "-h" || arg == "--help") {
            usage();
            return EXIT_SUCCESS;
        } else {
            programs.push_back({arg, {}});
        }
    }
    if (programs.empty()) {
        usage();
        return EXIT_FAILURE;
    }

    // Warm-up runs fill the file cache and are not counted.
    for (int round = 0; round < warmUps; ++round) {
        for (Program &program : programs) {
            Run ignored;
            if (!runOnce(program.path, quiet, timeLimit, ignored))
                return EXIT_FAILURE;
        }
    }
    // Alternating, so that a slow spell of the machine weighs on every program alike.
    for (int round = 0; round < runs; ++round) {
        for (Program &program : programs) {
            Run run;
            if (!runOnce(program.path, quiet, timeLimit, run))
                return EXIT_FAILURE;
            program.runs.push_back(run);
        }
    }

    std::printf("%-40s %12s %12s %12s %10s %10s\n", "program", "median ms", "min ms", "peak RSS KB", "time x", "RSS x");
    double baseTime = 0;
    double baseRss = 0;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> times;
        std::vector<long> peaks;
        for (const Run &run : programs[p].runs) {
            times.push_back(run.milliseconds);
            peaks.push_back(run.peakKilobytes);
        }
        const double time = median(times);
        const double rss = double(*std::max_element(peaks.begin(), peaks.end()));
        // The first program sets the divisors before its own row is printed, so its ratios are
        // 1.00; a later median of 150 ms against 100 ms shows 1.50.
        if (p == 0) {
            baseTime = time;
            baseRss = rss;
        }
        std::printf("%-40s %12.1f %12.1f %12.0f %10.2f %10.2f\n", programs[p].path.c_str(), time,
                    *std::min_element(times.begin(), times.end()), rss, time / baseTime, rss / baseRss);
    }
    return EXIT_SUCCESS;
}
