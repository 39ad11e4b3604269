/*
 * Resolves names from the innermost scope outwards, so that an inner definition hides an outer one
 * of the same name.
 */
#include "bake/template/Scope.h"

namespace bake {

const std::string* Scope::findVariable(std::string_view name) const {
    if (const auto found = variables.find(name); found != variables.end()) return &found->second;
    return outer ? outer->findVariable(name) : nullptr;
}

Scope::Fragment Scope::findMacro(std::string_view name) const {
    if (const auto found = macros.find(name); found != macros.end()) return found->second;
    return outer ? outer->findMacro(name) : Fragment{};
}

void Scope::set(const std::string& name, const std::string& value) {
    variables[name] = value;
    // Needs `outer` to be set. That scope passes the value on in turn if it exports as well, as
    // with nested includes.
    if (exportsDefinitions) outer->set(name, value);
}

void Scope::define(const std::string& name, Fragment macro) {
    macros[name] = macro;
    if (exportsDefinitions) outer->define(name, macro);
}

} // namespace bake
