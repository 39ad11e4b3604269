/*
 * Runs each seeded case in a child process, so a crash or hang ends only that case and is reported
 * with the seed that repeats it. FUZZ_SEED and FUZZ_CASES choose the range.
 */
#include "fuzz/Campaign.h"

#include "engine/core/Clock.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fuzz {
namespace {

// A case that spins runs out of processor time however busy the machine is; one that sleeps meets the alarm.
constexpr rlim_t kProcessorSeconds = 120;
constexpr unsigned kAlarmSeconds = 500;

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

int failureCount() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

[[noreturn]] void runAsChild(const Case& run, int seed, const TempFolder& folder) noexcept {
    // Passing the soft limit raises SIGXCPU; the hard limit, one second later, kills.
    const rlimit limit{kProcessorSeconds, kProcessorSeconds + 1};
    setrlimit(RLIMIT_CPU, &limit);
    alarm(kAlarmSeconds);
    std::signal(SIGPIPE, SIG_IGN);
    // The clock is fixed to the seed, so time cannot make a repeat differ.
    engine::setClock([seed] { return seed; });

    // The fork copies failures of earlier seeds, so only an increase counts.
    const int inherited = failureCount();
    Dice dice(seed);
    run(dice, folder);
    // _exit() does not flush stdio.
    std::fflush(nullptr);
    _exit(failureCount() > inherited ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace

void runCases(const Case& run) {
    const int first = setting("FUZZ_SEED", 1);
    for (int seed = first; seed < first + setting("FUZZ_CASES", 1); ++seed) {
        const TempFolder folder;
        // Output still buffered here would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) runAsChild(run, seed, folder);

        int status = 0;
        waitpid(child, &status, 0);
        if (status != 0)
            ADD_FAILURE() << fmt::format("{}; repeat it with FUZZ_SEED={} FUZZ_CASES=1",
                                         WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "Failed", seed);
    }
}

} // namespace fuzz
