/*
 * The command line of the baker. Options are read over built-in defaults, and then one job runs:
 * drawing a level, drawing a rig's sheet or baking the project. Faults collected by a job and
 * exceptions that end it are printed in the same form and decide the exit status.
 */
#include "bake/SourceKinds.h"
#include "bake/art/rig/Sheet.h"
#include "bake/core/Baker.h"
#include "bake/core/Catalog.h"
#include "bake/levels/Levels.h"
#include "bake/levels/Preview.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// An empty list is the one case that counts as success, so a job can return this result as its
// exit status.
int printFaults(const std::vector<std::string>& faults) {
    for (const auto& fault : faults) fmt::print(stderr, "bake: {}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int drawLevel(const bake::Project& project, const std::string& name, const std::string& file,
              const bake::levels::PreviewOptions& options) {
    const auto course = bake::loadLevel(project, name);
    fmt::print("{}\n", course.summary());
    bake::levels::drawPreview(course, options, project.resources, file);
    return EXIT_SUCCESS;
}

int drawRig(const bake::Project& project, const std::string& rig, const std::string& file,
            const bake::SheetOptions& options) {
    const bake::Catalog catalog(project, bake::sourceKinds());
    // Faults in the sources don't stop the drawing: the sheet is still written, but the status
    // reports the failure.
    const int status = printFaults(catalog.faults());
    bake::writeFile(file, bake::drawSheet(catalog, rig, options).png());
    return status;
}

int bakeProject(const bake::Project& project, const std::string& only) {
    const auto report = bake::bakeResources(project, bake::sourceKinds(), only);
    if (report.baked > 0) fmt::print("Baked {} resources.\n", report.baked);
    return printFaults(report.faults);
}

} // namespace

// The try covers the whole body, option set-up included. The handler can't reach the locals of the
// body, so it works from the error alone.
int main(int argc, char** argv) try {
    // Both macros must be string literals, as PROJECT_FOLDER is joined to its neighbours by the
    // compiler. The options below can replace the first and last of these folders.
    bake::Project project{PROJECT_FOLDER "/content", PROJECT_FOLDER "/src", RESOURCE_FOLDER};
    std::string only;
    // CLI11 fills a pair from two values after one option, here the rig and the file.
    std::pair<std::string, std::string> sheetFiles;
    bake::SheetOptions sheet;
    std::pair<std::string, std::string> levelFiles;
    bake::levels::PreviewOptions preview;

    CLI::App app("Bakes the game's resources from their sources; see docs/content.md.");
    app.add_option("--content", project.content, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--resources", project.resources, "The folder to bake into");
    app.add_option("--only", only, "Bake only the resources whose path contains this text");
    auto* sheetOption =
        app.add_option("--sheet", sheetFiles, "Draw a rig's animations into a PNG file instead")->type_name("RIG FILE");
    // With needs(), giving this without --sheet is an error and not a setting that is quietly
    // ignored.
    app.add_option("--skin", sheet.skin, "The skin on the sheet")->needs(sheetOption);
    app.add_option("--animation", sheet.animation, "Only this animation, larger")->needs(sheetOption);
    auto* levelOption =
        app.add_option("--level", levelFiles, "Draw a level with its baked scenery into a PNG file instead")
            ->type_name("NAME FILE");
    app.add_option("--from", preview.firstColumn, "The first column of the level to draw")->needs(levelOption);
    app.add_option("--columns", preview.columns, "How many columns to draw")->needs(levelOption);
    app.add_flag("--unseen", preview.showsUnseen, "Draw the collision tiles and emitters too")->needs(levelOption);
    // Returns from main by itself on a bad command line or on --help, so no job starts then.
    CLI11_PARSE(app, argc, argv);

    // An option tests true if it was given. With both --level and --sheet, only the level is
    // drawn.
    if (*levelOption) return drawLevel(project, levelFiles.first, levelFiles.second, preview);
    if (*sheetOption) return drawRig(project, sheetFiles.first, sheetFiles.second, sheet);
    return bakeProject(project, only);
} catch (const std::exception& error) {
    return printFaults({error.what()});
}
