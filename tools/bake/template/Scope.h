#pragma once

#include "bake/core/Files.h"

#include <pugixml.hpp>

#include <map>

namespace bake {

/// The variables and macros in force at one place of a template. Whatever it lacks it asks of the scope around it.
struct Scope {
    /// Elements waiting to be expanded, and the file that their includes count from.
    struct Fragment {
        pugi::xml_node element;
        const fs::path* file = nullptr;
    };

    Scope* outer = nullptr;
    bool exportsDefinitions = false; ///< an included file's scope: its sets and macros outlive it
    std::map<std::string, std::string, std::less<>> variables;
    std::map<std::string, Fragment, std::less<>> macros;
    Fragment call; ///< the macro call or include that opened this scope

    const std::string* findVariable(std::string_view name) const;
    Fragment findMacro(std::string_view name) const;
    void set(const std::string& name, const std::string& value);
    void define(const std::string& name, Fragment macro);
};

} // namespace bake
