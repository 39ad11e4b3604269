/*
 * Answers the game's commands through `Bridge::backAction`, while the returned string is always
 * empty. Each answer is given before `call` returns, and a command that is not known here is
 * ignored.
 */
#include "shell/desktop/DesktopHost.h"

#include <fmt/core.h>
#include <sys/resource.h>

namespace shell {
namespace {

using game::Bridge;
using namespace game::BackActionMessage;
using namespace game::JavaCommand;

constexpr char kPlatformWithKeyboard[] = "404";
constexpr std::string_view kPlayVideoPrefix = "3,";

/// The last field of "3,ADDRESS,KIND,". The address may hold commas of its own.
std::string videoKind(std::string_view command) {
    // Without its closing comma, "3,a,b,7," ends in the field itself, and the last comma left is
    // the one before "7".
    command.remove_suffix(1);
    return std::string(command.substr(command.rfind(',') + 1));
}

std::string memoryInfo() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts `ru_maxrss` in kilobytes, so 204800 gives 200 MB.
    return fmt::format("peak {} MB", usage.ru_maxrss / 1024);
}

} // namespace

// The platform is reported from here, without waiting for a command.
DesktopHost::DesktopHost(std::string user) : user(std::move(user)) {
    Bridge::backAction(std::string(kPlatformId), kPlatformWithKeyboard);
}

std::string DesktopHost::call(std::string_view command) {
    if (command == kLogIn) Bridge::backAction(std::string(kLogin), user);
    if (command == kQuit) Bridge::backAction(std::string(kEnd), "");
    if (command == kQueryMemory) Bridge::backAction(std::string(kMemoryInfo), memoryInfo());
    if (command.starts_with(kPlayVideoPrefix)) Bridge::backAction(std::string(kEndVideo), videoKind(command));
    return {};
}

} // namespace shell
