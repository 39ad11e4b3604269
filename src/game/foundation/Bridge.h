#pragma once

#include <string>
#include <string_view>

namespace game {

/// What hosts the game: the Java shell of a set-top box, or the desktop's stand-in for it.
class Host {
public:
    virtual ~Host() = default;
    /// Takes a comma-terminated command, on the main thread. Results come back through `Bridge::backAction`.
    virtual std::string call(std::string_view command) = 0;
};

/// The commands of `Host::call`.
namespace JavaCommand {
constexpr std::string_view kLogIn = "0,0,";
constexpr std::string_view kHomePageUp = "2,0,";
constexpr std::string_view kQuit = "4,0,";
constexpr std::string_view kQueryMemory = "5,0,";

/// Echoed by the "endVideo" message.
enum class Video { Opening = 0, Character = 1 };
std::string playVideo(std::string_view fileName, Video kind);
} // namespace JavaCommand

/// The messages of `Bridge::backAction`.
namespace BackActionMessage {
constexpr std::string_view kLogin = "login";
constexpr std::string_view kMemoryInfo = "getMemoryInfo";
constexpr std::string_view kPlatformId = "getPlatformId";
constexpr std::string_view kEndVideo = "endVideo";
constexpr std::string_view kEnd = "end";
} // namespace BackActionMessage

/// Carries messages between the game and its host.
class Bridge {
public:
    Bridge() = delete;

    /// The host must outlive its use; null detaches it.
    static void setHost(Host* value);
    /// Empty without a host.
    static std::string call(std::string_view command);

    /// A message from the host, on any thread. It takes effect on the main thread before the next frame.
    static void backAction(std::string message, std::string data);
};

} // namespace game
