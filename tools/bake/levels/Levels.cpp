/*
 * Finds level and library files on disk and joins them to the compiler, either to plan the job
 * that writes a tile map or to load a course directly. Both ways go through compile, which reads a
 * library file when the compiler asks for it by name.
 */
#include "bake/levels/Levels.h"

#include "bake/levels/LevelCompiler.h"
#include "bake/levels/TmxWriter.h"

namespace bake {
namespace {

levels::SourceFile readSource(const fs::path& file) {
    // Faults will name the file without its folder.
    return {file.filename(), readFile(file)};
}

fs::path libraryFolder(const Project& project) {
    return project.content / "levels/library";
}

levels::Course compile(const Project& project, const fs::path& source) {
    return levels::compileLevel(readSource(source), [&](const std::string& name) {
        const fs::path file = libraryFolder(project) / (name + ".lib");
        return fs::exists(file) ? std::optional(readSource(file)) : std::nullopt;
    });
}

} // namespace

std::vector<Job> planLevels(const Project& project, const fs::path& source) {
    if (source.extension() != ".level") return {};
    const std::string output = "gameScene/map/" + source.stem().string() + ".tmx";
    std::string recipe = readFile(source);
    // A level may use any library file, so the text of each one enters the recipe.
    for (const fs::path& file : filesBelow(libraryFolder(project))) recipe += readFile(file);
    // Captures copies, since the job outlives the references passed in here.
    const auto make = [=](const Catalog&) { return Products{{output, levels::writeTmx(compile(project, source))}}; };
    return {{.outputs = {output}, .recipe = recipe, .make = make}};
}

levels::Course loadLevel(const Project& project, const std::string& name) {
    return compile(project, project.content / "levels" / (name + ".level"));
}

} // namespace bake
