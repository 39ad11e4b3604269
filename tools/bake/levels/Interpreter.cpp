/*
 * Walks a level's statements and fills the Course. lay must run before dress, which runs patterns
 * over the stretches laid. For each statement run keeps track of the level line to blame, and
 * dispatch evaluates the arguments, moves the frame and calls a command or a pattern; blocks lead
 * back into run through runBlock. A Call holds its own copy of the scope, so a moved frame ends
 * with its statement, while let writes to the scope it stands in.
 */
#include "bake/levels/Interpreter.h"

#include "bake/core/Error.h"

#include <algorithm>

namespace bake::levels {
namespace {

constexpr int kDeepestNesting = 64;

} // namespace

void Interpreter::lay(const SourceFile& level) {
    // Needed before runFile, because run compares file names with site to tell the level's own
    // statements from library ones.
    site = course.header = {level.name, 1};
    runFile(level);
    if (!course.kind) throw LevelError(course.header, "a 'map' line must say what sort of map this is");
    if (course.grounds.empty()) throw LevelError(course.header, "the map has no ground");
}

void Interpreter::dress() {
    isDressing = true;
    const auto dressAll = [&](const std::string& pattern, const std::vector<Stretch>& stretches) {
        if (!patterns.contains(pattern)) return;
        for (const Stretch& stretch : stretches) {
            // Faults in a dressing pattern are thereby blamed on the line that laid the stretch.
            site = stretch.where;
            runItem(pattern, frameOf(stretch));
        }
    };
    dressAll("dress_map", {{0, course.columns, 0, course.header}});
    // The copies keep the loop valid even if a pattern changes the course's own lists.
    dressAll("dress_ground", std::vector(course.grounds));
    dressAll("dress_gap", std::vector(course.gaps));
}

void Interpreter::runFile(const SourceFile& file) {
    Scope scope;
    // A list never moves its elements, so this loop and the pointers in patterns survive a nested
    // use that adds another file.
    for (const Statement& statement : files.emplace_back(parseSource(file.text, file.name))) {
        run(statement, scope);
        // Copied after each statement, so that a pattern called by the next one already sees what
        // let has set.
        for (const auto& [name, value] : scope.variables) globals[name] = value;
    }
}

void Interpreter::runBlock(const std::vector<Statement>& block, Scope& scope) {
    // Blocks of repeat, if and calls count too, so a repeat inside a pattern takes two levels. The
    // 65th fails before endless recursion can exhaust the stack.
    if (++depth > kDeepestNesting) fail("a pattern calls itself without end");
    for (const Statement& statement : block) run(statement, scope);
    --depth;
}

// A fault in a library statement is reported at the level line that led there, with the library's
// file and line added in brackets. Statements from other files leave site alone for that reason.
void Interpreter::run(const Statement& statement, Scope& scope) {
    const Where outer = site;
    const bool isLevelsOwn = statement.where.file == site.file;
    if (isLevelsOwn) site = statement.where;
    try {
        dispatch(statement, scope);
    } catch (const LevelError&) {
        throw; // it names its line already
    } catch (const std::runtime_error& fault) {
        if (isLevelsOwn) throw LevelError(statement.where, fault.what());
        throw LevelError(site, fmt::format("{} (in {}:{})", fault.what(), statement.where.file, statement.where.line));
    }
    site = outer;
}

Interpreter::Command Interpreter::findCommand(const std::string& name) {
    static const std::map<std::string, Command> kCommands = {
        {"use", &Interpreter::use},
        {"repeat", &Interpreter::repeat},
        {"if", &Interpreter::runIf},
        {"map", &Interpreter::setKind},
        {"grid", &Interpreter::setGrid},
        {"layer", &Interpreter::declareLayer},
        {"words", &Interpreter::declareWords},
        {"needs", &Interpreter::addNeed},
        {"ground", &Interpreter::ground},
        {"gap", &Interpreter::gap},
        {"footing", &Interpreter::footing},
        {"put", &Interpreter::put},
        {"arc", &Interpreter::arc},
        {"dots", &Interpreter::dots},
        {"cover", &Interpreter::cover},
        {"scatter", &Interpreter::scatter},
    };
    const auto found = kCommands.find(name);
    return found == kCommands.end() ? nullptr : found->second;
}

void Interpreter::dispatch(const Statement& statement, Scope& scope) {
    // Returns before any argument is evaluated, since a pattern's arguments are parameter names
    // and defaults that wait for a call.
    if (statement.command == "pattern") return definePattern(statement);

    const Variables visible = visibleIn(scope);
    Call call{statement, {statement.arguments, visible}, scope};
    if (statement.command == "let") {
        // All values were worked out beforehand, so one name in a let does not see another's new
        // value. Coming before shiftFrame, let may also set names such as "at".
        for (auto& [name, value] : call.arguments.takeAllNamed()) scope.variables[name] = value;
        return call.arguments.expectNoMore();
    }

    shiftFrame(call);
    if (const Command command = findCommand(statement.command)) {
        (this->*command)(call);
    } else {
        // A parameter may hold the name of the pattern to call.
        const auto held = visible.find(statement.command);
        const bool isHeld = held != visible.end() && std::holds_alternative<std::string>(held->second);
        callPattern(isHeld ? asWord(held->second) : statement.command, call);
    }
    call.arguments.expectNoMore();
}

void Interpreter::definePattern(const Statement& statement) {
    if (statement.arguments.empty()) fail("the pattern has no name");
    const std::string& name = statement.arguments.front().text;
    // dispatch looks for commands first, so a pattern of that name could never be called.
    if (findCommand(name)) fail("'{}' is a command", name);
    // A later definition replaces an earlier one. The statement must outlive the call, which its
    // place in files ensures.
    patterns[name] = &statement;
}

void Interpreter::shiftFrame(Call& call) const {
    const Point shift{call.arguments.option("at", 0) * kTileWidth + call.arguments.option("dx", 0),
                      call.arguments.option("up", 0) * kTileHeight + call.arguments.option("dy", 0)};
    // With nothing to shift, an unset frame stays unset and goes on following the terrain's end.
    // Otherwise at 2 with dx 10 moves it by 2 * 64 + 10 = 138 pixels.
    if (shift.x == 0 && shift.y == 0) return;
    const auto [origin, span] = frameOf(call.scope);
    call.scope.frame = Frame{{origin.x + shift.x, origin.y + shift.y}, span};
}

void Interpreter::callPattern(const std::string& name, Call& call) {
    // Taken before the pattern runs, because an unset frame would afterwards point at the new end
    // of the terrain.
    Frame frame = frameOf(call.scope);
    const int columnsBefore = course.columns;
    const size_t ledgesBefore = course.ledges.size();
    runPattern(name, call.arguments, call.scope);

    // What is indented under the call sees the terrain that the pattern laid as its stretch.
    if (course.columns > columnsBefore) {
        // Growth from 20 to 26 columns gives a span of 6. If no ground starts at column 20, as
        // when the new ground was joined to its neighbour, the origin stays where the call began.
        frame.span = course.columns - columnsBefore;
        const auto first = std::ranges::find(course.grounds, columnsBefore, &Stretch::column);
        if (first != course.grounds.end()) frame.origin = frameOf(*first).origin;
    } else if (course.ledges.size() > ledgesBefore) {
        frame = frameOf(course.ledges[ledgesBefore]);
    }
    runUnder(call, frame);
}

void Interpreter::runPattern(const std::string& name, Arguments& arguments, const Scope& caller) {
    const auto found = patterns.find(name);
    if (found == patterns.end()) fail("no command or pattern is called '{}'", name);
    const Statement& pattern = *found->second;

    // Only the frame is inherited: the body sees its parameters and the globals, not the caller's
    // variables.
    Scope scope{.frame = caller.frame};
    // Argument 0 is the pattern's own name. A parameter without a default arrives as an unnamed
    // argument whose text is its name.
    for (size_t i = 1; i < pattern.arguments.size(); ++i) {
        const auto& [parameter, text] = pattern.arguments[i];
        if (parameter.empty())
            scope.variables[text] = arguments.require(text);
        else if (auto given = arguments.take(parameter))
            scope.variables[parameter] = *given;
        else
            scope.variables[parameter] = evaluate(text, visibleIn(scope));
    }
    arguments.expectNoMore();
    runBlock(pattern.block, scope);
}

void Interpreter::runItem(const std::string& name, Frame frame) {
    Arguments none;
    if (course.layers.contains(name)) {
        // A layer's name serves as the pattern that puts one of its pieces.
        const Statement statement{site, "put", {{.text = name}}};
        Call call{statement, {statement.arguments, {}}, {.frame = frame}};
        put(call);
    } else {
        runPattern(name, none, {.frame = frame});
    }
}

void Interpreter::runUnder(Call& call, const Frame& frame) {
    call.scope.frame = frame;
    runBlock(call.statement.block, call.scope);
}

void Interpreter::use(Call& call) {
    const std::string name = asWord(call.arguments.require("file"));
    // Recorded before the file runs, so two files that use each other do not go round for ever.
    if (!used.insert(name).second) return;
    const auto file = library(name);
    if (!file) fail("the library has no '{}'", name);
    runFile(*file);
}

void Interpreter::repeat(Call& call) {
    const int count = asWhole(call.arguments.require("count"));
    for (int turn = 0; turn < count; ++turn) {
        // A fresh copy for each turn drops what the last one set with let. Count 3 runs i as 0, 1
        // and 2; zero or less runs nothing.
        Scope scope = call.scope;
        scope.variables["i"] = static_cast<double>(turn);
        runBlock(call.statement.block, scope);
    }
}

void Interpreter::runIf(Call& call) {
    if (asNumber(call.arguments.require("condition")) != 0) runBlock(call.statement.block, call.scope);
}

Interpreter::Frame Interpreter::frameOf(const Scope& scope) const {
    // Without a frame the terrain's end is worked out anew at each call, so positions move along
    // as ground is laid.
    return scope.frame.value_or(frameOf(Stretch{course.columns, 0, course.grid.base + height}));
}

Variables Interpreter::visibleIn(const Scope& scope) const {
    Variables visible = scope.variables;
    // insert skips names that exist, so local variables hide globals. The four assignments below
    // overwrite, so span, here, column and speed always describe the current state.
    visible.insert(globals.begin(), globals.end());
    const Frame frame = frameOf(scope);
    visible["span"] = frame.span;
    // Height above base in rows: an origin at 180 pixels over a base of 3 gives 180 / 36 - 3 = 2.
    visible["here"] = frame.origin.y / kTileHeight - course.grid.base;
    visible["column"] = frame.origin.x / kTileWidth;
    visible["speed"] = course.speed;
    return visible;
}

} // namespace bake::levels
