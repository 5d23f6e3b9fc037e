// lexivane-process-bench: a word search as a whole process, start to exit,
// beside the system's `look` over a sorted file of the same entries. For
// each prefix the two commands run in turn, alternating, so both see the
// same load; the median wall time and the median CPU time (user + system,
// from the child's resource usage) of each are kept. Output goes to
// /dev/null; one untimed run of each first counts its lines and brings the
// files into the page cache.
//
//   lexivane-process-bench [--runs N] [--lang NAME] LOOKUP LOOKFILE [PREFIX...]
//
// LOOKUP is the lexivane-lookup program (its Files folder holds NAME.dat,
// German by default); LOOKFILE is the headword<TAB>translation file sorted
// byte by byte. PREFIXes replace the built-in ones.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* const Prefixes[] = {"con", "pro", "tra", "inter", "house"};

// The lookup process at most this many times `look`.
constexpr double MaxLookRatio = 1.0;

struct Timing {
    double wallMillis = 0;
    double cpuMillis = 0;
};

double Millis(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

// Runs the command to its end with stdout sent to `out` (a descriptor).
Timing RunOnce(const std::vector<std::string>& command, int out) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(command[0] + ": " + std::strerror(error));
    int status = 0;
    rusage usage = {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) {
        throw std::runtime_error(command[0] + ": did not exit normally");
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    return {wall.count(), Millis(usage.ru_utime) + Millis(usage.ru_stime)};
}

// Lines the command writes, from one run with its output in a file.
size_t CountLines(const std::vector<std::string>& command) {
    FILE* file = std::tmpfile();
    if (!file) throw std::runtime_error("cannot make a temporary file");
    RunOnce(command, fileno(file));
    std::rewind(file);
    size_t lines = 0;
    for (int c; (c = std::fgetc(file)) != EOF;) lines += c == '\n';
    std::fclose(file);
    return lines;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Arguments {
    int runs = 21;
    std::string language = "German";
    std::string lookup, lookFile;
    std::vector<std::string> prefixes;
};

Arguments ParseArguments(int argc, char** argv) {
    Arguments arguments;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            arguments.runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) {
            arguments.language = argv[++i];
        } else {
            positional.push_back(argv[i]);
        }
    }
    if (positional.size() < 2) {
        throw std::runtime_error(
            "usage: lexivane-process-bench [--runs N] [--lang NAME] "
            "LOOKUP LOOKFILE [PREFIX...]");
    }
    arguments.lookup = positional[0];
    arguments.lookFile = positional[1];
    arguments.prefixes.assign(positional.begin() + 2, positional.end());
    if (arguments.prefixes.empty())
        arguments.prefixes.assign(std::begin(Prefixes), std::end(Prefixes));
    return arguments;
}

int Run(const Arguments& arguments) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) throw std::runtime_error("cannot open /dev/null");
    std::printf(
        "Whole process, %s: \"lexivane-lookup --lang %s P\" against \"look P FILE\", "
        "median of %d runs each, alternating\n\n",
        arguments.language.c_str(), arguments.language.c_str(), arguments.runs);
    std::printf("%-8s %7s %7s %10s %10s %8s %10s %10s\n", "prefix", "rows", "lines", "lookup ms",
                "look ms", "ratio", "lookup cpu", "look cpu");
    bool met = true;
    for (const std::string& prefix : arguments.prefixes) {
        const std::vector<std::string> lookup = {arguments.lookup, "--lang", arguments.language,
                                                 prefix};
        const std::vector<std::string> look = {"look", prefix, arguments.lookFile};
        const size_t rows = CountLines(lookup), lines = CountLines(look);
        std::vector<double> lookupWall, lookWall, lookupCpu, lookCpu;
        for (int run = 0; run < arguments.runs; ++run) {
            const Timing a = RunOnce(lookup, null), b = RunOnce(look, null);
            lookupWall.push_back(a.wallMillis);
            lookupCpu.push_back(a.cpuMillis);
            lookWall.push_back(b.wallMillis);
            lookCpu.push_back(b.cpuMillis);
        }
        const double ratio = Median(lookupWall) / Median(lookWall);
        std::printf("%-8s %7zu %7zu %10.2f %10.2f %7.2fx %10.2f %10.2f\n", prefix.c_str(), rows,
                    lines, Median(lookupWall), Median(lookWall), ratio, Median(lookupCpu),
                    Median(lookCpu));
        met = met && ratio <= MaxLookRatio;
    }
    std::printf("\nTarget: lookup process at most %.1fx look: %s\n", MaxLookRatio,
                met ? "met" : "MISSED");
    close(null);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseArguments(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lexivane-process-bench: %s\n", error.what());
        return 1;
    }
}
