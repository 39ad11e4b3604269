#pragma once

#include "bake/levels/Arguments.h"
#include "bake/levels/Course.h"

#include <functional>
#include <list>

namespace bake::levels {

/// A level or library file.
struct SourceFile {
    std::string name; ///< as faults show it
    std::string text;
};

/// Finds the file that `use NAME` asks for.
using Library = std::function<std::optional<SourceFile>(const std::string& name)>;

/// Runs the statements of one level and gathers what they say in a Course. docs/levels.md tells the language.
class Interpreter {
public:
    explicit Interpreter(Library library) : library(std::move(library)) {}

    /// Lays the gameplay: all that the level itself says.
    void lay(const SourceFile& level);
    /// Lets the theme's `dress_` patterns draw the scenery over what was laid.
    void dress();

    Course course;

private:
    /// What positions count from, and the length of the stretch that starts there.
    struct Frame {
        Point origin;
        double span = 0;
    };

    struct Scope {
        Variables variables;
        std::optional<Frame> frame; ///< none outside any stretch: positions then count from the terrain's end
    };

    /// A statement about to be carried out, in a scope already moved by its `at` and `up`.
    struct Call {
        const Statement& statement;
        Arguments arguments;
        Scope scope;
    };

    using Command = void (Interpreter::*)(Call&);

    // Interpreter.cpp: control
    static Command findCommand(const std::string& name);
    void runFile(const SourceFile& file);
    void runBlock(const std::vector<Statement>& block, Scope& scope);
    void run(const Statement& statement, Scope& scope);
    void dispatch(const Statement& statement, Scope& scope);
    void definePattern(const Statement& statement);
    void shiftFrame(Call& call) const;
    void runPattern(const std::string& name, Arguments& arguments, const Scope& caller);
    void runItem(const std::string& name, Frame frame);
    void runUnder(Call& call, const Frame& frame);
    void callPattern(const std::string& name, Call& call);
    void use(Call& call);
    void repeat(Call& call);
    void runIf(Call& call);
    Frame frameOf(const Scope& scope) const;
    Variables visibleIn(const Scope& scope) const;

    // InterpreterSettings.cpp
    void setKind(Call& call);
    void setGrid(Call& call);
    void declareLayer(Call& call);
    void declareWords(Call& call);
    void addNeed(Call& call);

    // InterpreterTerrain.cpp
    void ground(Call& call);
    void gap(Call& call);
    void footing(Call& call);
    Stretch advance(Call& call);
    static Frame frameOf(const Stretch& stretch);

    // InterpreterPlacing.cpp
    void put(Call& call);
    void arc(Call& call);
    void dots(Call& call);
    void cover(Call& call);
    void scatter(Call& call);
    bool isHazardNear(double left, double right) const;

    Library library;
    std::list<std::vector<Statement>> files; ///< owns what `patterns` points into
    std::set<std::string> used;
    std::map<std::string, const Statement*> patterns;
    std::map<std::string, Variables> words; ///< by property: the names its values go by
    Variables globals;
    Where site; ///< the level's own line that is being run, however deep in library patterns
    int height = 0;
    int depth = 0;
    bool isDressing = false;
};

} // namespace bake::levels
