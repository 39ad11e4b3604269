/*
 * Sends log lines to a sink or to stderr, and collects faults until they are taken. One mutex
 * guards all of it, and it is recursive because reporting a fault logs while holding it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

std::recursive_mutex mutex;
std::function<void(std::string_view)> logSink;
std::set<std::string> knownFaults;
std::vector<std::string> newFaults;

} // namespace

void logLine(std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (logSink)
        logSink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::scoped_lock lock(mutex);
    logSink = std::move(sink);
}

void reportFault(std::string_view file, std::string_view reason) {
    std::string line = fmt::format("{}: {}", file, reason);
    const std::scoped_lock lock(mutex);
    // Known faults are kept even after takeFaults, so the same line is reported once per run.
    if (!knownFaults.insert(line).second) return;
    logLine(line);
    newFaults.push_back(std::move(line));
}

std::vector<std::string> takeFaults() {
    const std::scoped_lock lock(mutex);
    return std::exchange(newFaults, {});
}

} // namespace engine
