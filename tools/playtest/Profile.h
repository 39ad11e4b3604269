#pragma once

#include <filesystem>
#include <string>

namespace playtest {

/// Puts a saved game on the server before the launch, through the ordinary protocol, so that a script can start in the
/// middle of the game. docs/playtest.md has the format. Throws `Failure`.
void uploadProfile(const std::filesystem::path& file, const std::string& user);

} // namespace playtest
