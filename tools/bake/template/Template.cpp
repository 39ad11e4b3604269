/*
 * Expands a template by walking its source tree and appending the results to an output document.
 * `expandChildren` picks the children whose conditions hold, and `expand` acts on each by its
 * element name, often coming back to `expandChildren` for what lies inside. Scopes live on the
 * stack of this recursion and point outwards to one another, while the loaded sources stay in the
 * expander, since fragments point into them. Definitions take effect in the order of expansion, so
 * a macro must be defined before it is called.
 */
#include "bake/template/Template.h"

#include "bake/core/Error.h"
#include "bake/core/Xml.h"
#include "bake/template/Expression.h"
#include "bake/template/Loop.h"

#include <algorithm>

namespace bake {
namespace {

using Fragment = Scope::Fragment;

constexpr int kDeepestNesting = 200;
constexpr const char* kGroupAttributes[] = {"transform", "opacity", "filter"};

/// A fault that already names its file and line.
struct LocatedFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Expander {
public:
    explicit Expander(fs::path library) : library(std::move(library)) {}

    void expandFile(const fs::path& source, pugi::xml_node out) {
        Scope scope;
        const Fragment root = load(source);
        // Starts from the document node, so that the root element is itself expanded like any
        // other.
        expandChildren({root.element.parent(), root.file}, out, scope);
    }

private:
    Fragment load(const fs::path& file) {
        // A map never moves its entries, so the nodes and file pointers handed out stay valid as
        // further files load. Normalized paths let a/../b.xml and b.xml share one entry.
        const auto [entry, isNew] = documents.try_emplace(file.lexically_normal());
        if (isNew) {
            // Line breaks in attributes are kept: they part the rows of a table.
            const auto result =
                entry->second.load_file(file.c_str(), pugi::parse_default & ~pugi::parse_wconv_attribute);
            if (!result) throw faultAt(file, result.offset, result.description());
        }
        return {entry->second.document_element(), &entry->first};
    }

    static LocatedFault faultAt(const fs::path& file, ptrdiff_t offset, std::string_view reason) {
        const auto line = 1 + std::ranges::count(readFile(file).substr(0, offset), '\n');
        return LocatedFault(fmt::format("{}:{}: {}", file.filename().string(), line, reason));
    }

    void expandChildren(Fragment parent, pugi::xml_node out, Scope& scope) {
        bool isChainSettled = true; // whether a branch of the current if-else chain has been taken
        for (const auto child : parent.element) {
            try {
                if (++depth > kDeepestNesting)
                    fail("nested too deeply; does a file include itself, or a macro call itself?");
                if (isChosen(child, scope, isChainSettled)) expand({child, parent.file}, out, scope);
                --depth;
            } catch (const LocatedFault&) {
                // The innermost level has already named the place; the outer ones must not add
                // theirs.
                throw;
            } catch (const std::exception& error) {
                throw faultAt(*parent.file, child.offset_debug(), error.what());
            }
        }
    }

    static bool isChosen(pugi::xml_node node, const Scope& scope, bool& isChainSettled) {
        const bool isIf = isNamed(node, "if");
        if (!isIf && !isNamed(node, "else")) return !node.attribute("if") || holds(textOf(node, "if"), scope);
        // A chain starts out settled, so an `else` with no `if` before it is dropped. Once a
        // branch is taken, the tests of later ones are not even evaluated.
        if (!isIf && isChainSettled) return false;
        isChainSettled = holds(isIf ? textOf(node, "test") : textOf(node, "test", "1"), scope);
        return isChainSettled;
    }

    void expand(Fragment in, pugi::xml_node out, Scope& scope) {
        const std::string_view name = in.element.name();
        if (in.element.type() != pugi::node_element) {
            out.append_child(pugi::node_pcdata).set_value(interpolate(in.element.value(), scope).c_str());
        } else if (name == "if" || name == "else") {
            // A branch has no scope of its own, so what is set inside it remains set afterwards.
            expandChildren(in, out, scope);
        } else if (name == "set" || name == "default") {
            assign(in.element, scope);
        } else if (name == "macro") {
            scope.define(interpolate(textOf(in.element, "name"), scope), in);
        } else if (name == "for") {
            repeat(in, out, scope);
        } else if (name == "include") {
            include(in, out, scope);
        } else if (name == "children") {
            insertChildren(out, scope);
        } else if (const Fragment macro = scope.findMacro(name); macro.element) {
            // Comes after the built-in names, so a macro cannot replace one of those.
            callMacro(macro, in, out, scope);
        } else {
            copy(in, out, scope);
        }
    }

    /// Every attribute but the condition.
    static std::vector<pugi::xml_attribute> attributesOf(pugi::xml_node element) {
        std::vector<pugi::xml_attribute> attributes(element.attributes_begin(), element.attributes_end());
        std::erase(attributes, element.attribute("if"));
        return attributes;
    }

    static void assign(pugi::xml_node element, Scope& scope) {
        for (const auto attribute : attributesOf(element)) {
            if (isNamed(element, "set")) {
                scope.set(attribute.name(), interpolate(attribute.value(), scope));
            } else if (!scope.findVariable(attribute.name())) {
                // Goes into this scope alone, not through `set`, so the defaults of an included
                // file are not exported.
                scope.variables.emplace(attribute.name(), interpolate(attribute.value(), scope));
            }
        }
    }

    void copy(Fragment in, pugi::xml_node out, Scope& scope) {
        auto element = out.append_child(in.element.name());
        for (const auto attribute : attributesOf(in.element)) {
            setAttribute(element, attribute.name(), interpolate(attribute.value(), scope));
        }
        // What is set inside an element ends with it. The scope gets no `uid` of its own, so the
        // enclosing one still shows through.
        Scope inner{.outer = &scope};
        expandChildren(in, element, inner);
    }

    void repeat(Fragment in, pugi::xml_node out, Scope& scope) {
        const Loop loop(in.element, scope);
        for (size_t turn = 0; turn < loop.turns.size(); ++turn) {
            // A fresh scope for each turn keeps its sets from carrying over into the next.
            Scope inner = openScope(scope);
            inner.variables["index"] = std::to_string(turn);
            for (size_t i = 0; i < loop.names.size(); ++i) inner.variables[loop.names[i]] = loop.turns[turn][i];
            expandChildren(in, out, inner);
        }
    }

    void include(Fragment call, pugi::xml_node out, Scope& scope) {
        const std::string source = interpolate(textOf(call.element, "src"), scope);
        const size_t hash = source.find('#');
        // A source such as #wheel means the including file itself, which is already loaded.
        const Fragment root = hash == 0 ? load(*call.file) : load(findInclude(source.substr(0, hash), *call.file));
        Scope inner = openCall(call, {}, out, scope);
        // The arguments were stored directly in `variables`, so they stay inside; only what the
        // file itself sets or defines reaches the includer.
        inner.exportsDefinitions = true;
        // Without an id the root's children are expanded, but the root itself is left out.
        if (hash == std::string::npos) return expandChildren(root, out, inner);

        const std::string id = source.substr(hash + 1);
        const auto element = root.element.find_node([&](auto node) { return node.attribute("id").value() == id; });
        if (!element) fail("there is no {}", source);
        expand({element, root.file}, out, inner);
    }

    fs::path findInclude(const fs::path& name, const fs::path& includer) const {
        if (name.is_relative() && fs::exists(includer.parent_path() / name)) return includer.parent_path() / name;
        if (!fs::exists(library / name.relative_path())) fail("there is no {}", name.string());
        // A leading slash is dropped here, so /a.xml is looked for in the library alone.
        return library / name.relative_path();
    }

    void callMacro(Fragment macro, Fragment call, pugi::xml_node out, Scope& scope) {
        Scope inner = openCall(call, macro.element, out, scope);
        for (const auto parameter : attributesOf(macro.element)) {
            if (parameter == macro.element.attribute("name") || call.element.attribute(parameter.name())) continue;
            // Evaluated in the new scope, so a default can build on the call's arguments and on
            // the parameters before it: with a="2" b="{{a}}", b becomes 2.
            std::string value = interpolate(parameter.value(), inner);
            inner.variables[parameter.name()] = std::move(value);
        }
        expandChildren(macro, out, inner);
    }

    /// What a call encloses sees the caller's variables, not the macro's.
    void insertChildren(pugi::xml_node out, Scope& scope) {
        // Loops and copied elements open scopes without a call; these are passed over to reach the
        // nearest macro or include.
        Scope* callee = &scope;
        while (callee && !callee->call.element) callee = callee->outer;
        if (!callee) fail("<children/> is outside any macro");
        Scope inner{.outer = callee->outer};
        expandChildren(callee->call, out, inner);
    }

    /// Binds a call's arguments. If some of them are meant for a group round the result, `out` becomes that group.
    Scope openCall(Fragment call, pugi::xml_node macro, pugi::xml_node& out, Scope& scope) {
        Scope inner = openScope(scope);
        inner.call = call;
        pugi::xml_node group;
        for (const auto argument : attributesOf(call.element)) {
            const std::string name = argument.name();
            const std::string value = interpolate(argument.value(), scope);
            // A macro that declares, say, `opacity` as a parameter gets it as a variable;
            // otherwise it goes on the group.
            if (std::ranges::count(kGroupAttributes, name) > 0 && !macro.attribute(name.c_str())) {
                // One group takes all such attributes. `out` refers to the calling method's own
                // copy, so later siblings of the call stay outside the group.
                if (!group) out = group = out.append_child("g");
                setAttribute(group, name.c_str(), value);
            } else {
                inner.variables[name] = value;
            }
        }
        return inner;
    }

    // The counter runs on through the whole expansion, so each scope opened here starts with a new
    // `uid`, fit for building ids that do not clash.
    Scope openScope(Scope& outer) { return {.outer = &outer, .variables = {{"uid", std::to_string(++scopesOpened)}}}; }

    fs::path library;
    std::map<fs::path, pugi::xml_document> documents;
    int depth = 0;
    int scopesOpened = 0;
};

} // namespace

std::shared_ptr<pugi::xml_document> expandTemplate(const fs::path& source, const fs::path& library) {
    auto document = std::make_shared<pugi::xml_document>();
    // The sources are gone by the end of this statement; the result holds copies, not pointers
    // into them.
    Expander(library).expandFile(source, *document);
    return document;
}

} // namespace bake
