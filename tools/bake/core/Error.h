#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace bake {

/// Gives up on a faulty source. The baker puts the file's name before the reason.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

/// Runs `work`; should it fail, the reason says where.
template <class Work>
auto within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

} // namespace bake
