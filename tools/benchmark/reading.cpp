// benchmark_reading FILE: what pgn_trace costs on a large file, measured against md5sum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Command = std::vector<const char*>;

// Wall-clock time and peak memory of one child process.
struct Cost {
    double seconds = 0;
    double peakBytes = 0;
};

Cost costOf(Command command, const fs::path& file) {
    // The by-value copy gains the file name and the null that execvp needs at the end: {"md5sum"}
    // becomes {"md5sum", FILE, null}.
    command.insert(command.end(), {file.c_str(), nullptr});
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execvp(command[0], const_cast<char* const*>(command.data()));
        // Reached only when execvp fails. _exit skips the exit handlers and stream buffers
        // inherited from the parent, which sees a non-zero status.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so an earlier, larger run can't raise the peak.
    if (wait4(child, &status, 0, &usage) != child || status != 0) {
        std::cerr << command[0] << " failed\n";
        std::exit(1);
    }
    // Linux gives ru_maxrss in units of 1024 bytes.
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            1024.0 * static_cast<double>(usage.ru_maxrss)};
}

// The runs alternate and the best of each counts, so that a busy moment distorts no ratio.
void measure(benchmark::State& state, const Command& command, const fs::path& file,
             const fs::path& quarter) {
    std::vector<double> md5sum;
    std::vector<double> whole;
    std::vector<double> part;
    Cost cost;
    while (state.KeepRunning()) {
        md5sum.push_back(costOf({"md5sum"}, file).seconds);
        cost = costOf(command, file);
        whole.push_back(cost.seconds);
        part.push_back(costOf(command, quarter).seconds);
        // Only the run on the whole file counts as the benchmark's time; the other two feed the
        // ratios below.
        state.SetIterationTime(cost.seconds);
    }
    state.counters["time/md5sum"] = std::ranges::min(whole) / std::ranges::min(md5sum);
    // Time that grows linearly with size gives about 4: 200 ms for the whole against 50 ms for the
    // quarter.
    state.counters["time/quarter"] = std::ranges::min(whole) / std::ranges::min(part);
    state.counters["memory/file"] = cost.peakBytes / static_cast<double>(fs::file_size(file));
}

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken its own flags out of argv, so just FILE may remain.
    if (argc != 2 || !fs::is_regular_file(argv[1])) {
        std::cerr << "usage: benchmark_reading FILE\n";
        return 2;
    }
    const fs::path file = argv[1];
    const fs::path quarter = fs::path(PGN_TRACE).replace_filename("quarter.pgn");
    // Both streams are temporaries that close at the end of this statement, so the copy is fully
    // written before it is cut to a quarter of its length.
    std::ofstream(quarter) << std::ifstream(file).rdbuf();
    fs::resize_file(quarter, fs::file_size(file) / 4);

    for (const auto& [name, command] :
         {std::pair{"list", Command{PGN_TRACE, "--list"}}, std::pair{"trace", Command{PGN_TRACE}}})
        benchmark::RegisterBenchmark(name, measure, command, file, quarter)
            ->Iterations(7)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    fs::remove(quarter);
}
