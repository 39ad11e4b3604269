#pragma once

#include "bake/template/Scope.h"

namespace bake {

/// The variables of a `<for>` element, and their values in each turn.
struct Loop {
    Loop(pugi::xml_node element, const Scope& scope);

    std::vector<std::string> names;
    std::vector<std::vector<std::string>> turns;

private:
    void addList(const std::string& name, const std::vector<std::string>& values);
};

} // namespace bake
