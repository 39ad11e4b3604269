#pragma once

#include "playtest/Monkey.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace playtest {

/// Carries out a script, one command a line; docs/playtest.md lists them. What goes wrong is told on standard error
/// with its line. A failed command ends the script; a missing resource fails it but lets it run on.
class Script {
public:
    explicit Script(unsigned seed) : monkey(seed) {}

    /// Whether all went well. `file` names the script in messages, and `include` counts from its folder.
    bool run(std::istream& lines, const std::filesystem::path& file);

private:
    bool runLines(std::istream& lines, const std::filesystem::path& file);
    void execute(std::string_view command, std::string_view argument, const std::filesystem::path& file);
    void include(const std::filesystem::path& file);

    Monkey monkey;
    int includeDepth = 0;
    bool hasFaults = false;
};

} // namespace playtest
