/*
 * Compiles short level texts and checks where things land, which levels are refused and what the
 * game reads back. compile takes a text through the real compiler and the project's own libraries,
 * while chunk and story wrap a body so that its line and first column are known. cellsOf then
 * turns a layer's placements into columns and rows, with rows counted upwards. A change to the
 * libraries can therefore change the results here.
 */
#include "bake/levels/LevelCompiler.h"
#include "bake/core/Files.h"
#include "bake/levels/Moves.h"
#include "bake/levels/TmxWriter.h"
#include "engine/formats/TileMap.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace bake::levels {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

Course compile(const std::string& text) {
    // Looks up the names a level uses. An unknown one gives nullopt, which the compiler reports as
    // a fault of the level.
    return compileLevel({"test.level", text}, [](const std::string& name) -> std::optional<SourceFile> {
        const fs::path file = PROJECT_FOLDER "/content/levels/library/" + name + ".lib";
        if (!fs::exists(file)) return std::nullopt;
        return SourceFile{file.filename(), readFile(file)};
    });
}

/// The body starts on line 4 and at column 4.
std::string chunk(const std::string& body) {
    // The closing ground at height 0 is part of the frame because a chunk that ends at another
    // height is refused.
    return "use ruins\nmap chunk\nground 4\n" + body + "\nground 4 height=0\n";
}

/// The body starts on line 4 and at column 40.
std::string story(const std::string& body, const std::string& options = "") {
    return "use seashore\nmap story " + options + "\nopening\n" + body + "\nground 330\n";
}

std::vector<std::pair<double, double>> cellsOf(const Course& course, const std::string& layer) {
    std::vector<std::pair<double, double>> cells;
    // Divides by the tile size, so whole numbers mean the grid, and something placed half a tile
    // along keeps its fraction.
    for (const Placement& placement : course.placementsOf(layer))
        cells.emplace_back(placement.position.x / kTileWidth, placement.position.y / kTileHeight);
    return cells;
}

TEST(LevelCompiler, ArcsFollowTheGamesMoves) {
    const struct {
        const char* name;
        double height, length;
    } moves[] = {{"jump", 145, 238}, {"double", 290, 406}, {"bounce", 275, 602}};
    for (const auto& [name, height, length] : moves) {
        const auto path = tracePath({name});
        // The highest point of the traced path is the move's height, and its last point the
        // distance covered.
        EXPECT_NEAR(std::ranges::max(path, {}, &Point::y).y, height, 1) << name;
        EXPECT_NEAR(path.back().x, length, 2 * kStartSpeed) << name;
    }
}

TEST(LevelCompiler, PositionsCountFromTheEnclosingStretchThroughPatterns) {
    // The shelf takes another pattern as an argument and works out its default lift from its
    // length. This shows that names and sums are settled where a pattern is used.
    const Course course = compile(chunk(R"(
pattern mark
  put checkpoint
pattern shelf length item lift=length-1
  ledge length up=lift
    repeat 2
      item at=i*(span-1)
ground 10 height=2
  shelf 4 mark at=3
mark up=1
hop 3
  mark at=span-1
step_down 1
  mark)"));
    // The shelf starts at 4 + 3 = 7, and its two items at 0 and span-1 = 3 give columns 7 and 10.
    // The ground ends before column 14, where the next mark stands. The hop's mark lies on its
    // last column, 24, and step_down begins at 25, one row lower.
    EXPECT_THAT(cellsOf(course, "checkpoint"),
                ElementsAre(Pair(7, 13), Pair(10, 13), Pair(14, 11), Pair(24, 10), Pair(25, 9)));
    // The lift is 4 - 1 = 3, which raises the ledge from the ground's top row 9 to row 12, one
    // below its marks.
    EXPECT_THAT(cellsOf(course, "physical_2"), ElementsAre(Pair(7, 12), Pair(8, 12), Pair(9, 12), Pair(10, 12)));
}

TEST(LevelCompiler, GroundHasWallsWhereItFacesHerAndDeadlyGroundLiesUnderAll) {
    const Course course = compile(chunk("ground 3 height=2\ngap 2"));
    std::map<double, std::set<double>> rows;
    for (const auto& [column, row] : cellsOf(course, "physical_1")) rows[column].insert(row);
    // Column 3 is the last at height 0 and has just its surface. Column 4 begins the ground two
    // rows higher, so its face is filled from row 8 up to 9.
    EXPECT_THAT(rows[3], ElementsAre(7));
    EXPECT_THAT(rows[4], ElementsAre(8, 9));
    EXPECT_TRUE(rows[7].empty() && rows[8].empty());
    // Past the gap in columns 7 and 8 the ground has no neighbour on its left, so its wall goes
    // down to row 1.
    EXPECT_THAT(rows[9], ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(course.count("physical_3"), course.columns);
}

TEST(LevelCompiler, DrawnGroundCoversExactlyTheColumnsThatCarry) {
    // Gaps on both sides make the ground stand alone, so that both its ends are drawn for each
    // length.
    for (int length = 3; length <= 12; ++length) {
        const Course course = compile(chunk("gap 2\nground " + std::to_string(length) + "\ngap 2"));
        std::set<double> drawn, solid;
        // The numbers are the widths of the pieces in columns: a piece of 3 placed on column 6
        // covers 6, 7 and 8. Sets let pieces overlap, as only the covered columns matter.
        for (const auto& [layer, width] : {std::pair{"obj_6_road0", 2}, {"obj_6_road1", 3}, {"obj_6_road2", 2}})
            for (const auto& [column, row] : cellsOf(course, layer))
                for (int i = 0; i < width; ++i) drawn.insert(column + i);
        for (const auto& [column, row] : cellsOf(course, "physical_1")) solid.insert(column);
        EXPECT_EQ(drawn, solid) << length;
    }
}

TEST(LevelCompiler, AFaultNamesTheLevelsLineAndTheReason) {
    // Two stars, as many as a story needs: with one, or with a third carried by a crab, the fault
    // is put on the map line.
    const std::string stars = "ground 9\n  star at=2\n  star at=4";
    const struct {
        std::string text;
        int line;
        const char* reason;
    } cases[] = {
        {"ground 4", 1, "'use' a theme"},
        {"use nowhere", 1, "no 'nowhere'"},
        {"use ruins\nground 9", 1, "'map' line"},
        {chunk("jump 3"), 4, "called 'jump'"},
        {chunk("ground 5\n    coin\n  coin"), 6, "indent"},
        {chunk("ground 2+"), 4, "cannot work out"},
        {chunk("ground 1/0"), 4, "cannot work out"},
        {chunk("hop wdth=3"), 4, "unknown argument 'wdth'"},
        {chunk("hop 2.5"), 4, "whole number, found 2.5 (in common.lib:"},
        {chunk("coins"), 4, "'count' is missing"},
        {chunk("pattern again\n  again\nagain"), 5, "calls itself"},
        {chunk("ground 5 height=4"), 4, "heights 0 to 3"},
        {chunk("coin up=30"), 4, "above or below"},
        {chunk("coin at=99"), 4, "outside the map"},
        {chunk("arc jump land=5"), 4, "does not get above"},
        {chunk("gap 1"), 4, "at least 2"},
        {chunk("gap 13"), 5, "revive"},
        {chunk("gap 13\n  ledge 4 at=4 up=9"), 6, "revive"},
        {chunk("gap 3\n  boulder"), 5, "no ground under"},
        {chunk("ground 9\n  crab at=6"), 5, "chunk's origin"},
        {chunk("needs 5 obj_coin\ncoins 4\ncoins 4 dx=20"), 4, "has 4 of obj_coin"},
        {"use ruins\nmap chunk\nground 4\nground 4 height=1", 4, "close at height 0"},
        {"use ruins\nmap first_chunk\nground 40", 3, "open with 54"},
        {story("star"), 2, "has 1 stars"},
        {story(stars + "\ncrab star"), 2, "has 3 stars"},
        {story("crab star\nstar at=9"), 4, "must follow"},
        {story(stars + "\ncrab at=-20"), 7, "plain ground"},
        {story(stars + "\ncoins 99", "clock=25"), 7, "clock runs out at column 186"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { compile(test.text); },
                    testing::ThrowsMessage<LevelError>(
                        AllOf(StartsWith("test.level:" + std::to_string(test.line) + ": "), HasSubstr(test.reason))))
            << test.text;

    // Near misses of the faults above: a ledge within reach makes the gap of 13 passable, and the
    // clock of 25 that fails with 99 coins holds with 300.
    EXPECT_NO_THROW(compile(chunk("gap 13\n  ledge 4 at=4")));
    EXPECT_NO_THROW(compile(chunk("ferry 3")));
    EXPECT_NO_THROW(compile(story(stars + "\ncoins 300", "clock=25")));
}

TEST(LevelCompiler, TheGameReadsBackWhatWasPlaced) {
    const std::string text = story("gap 3\nground 20\n  star at=2\n  crab star at=9.5");
    const std::string tmx = writeTmx(compile(text));
    // Compiling the same text twice must give the same bytes, so nothing in it may depend on
    // chance or on the order of addresses.
    EXPECT_EQ(tmx, writeTmx(compile(text)));

    const TempFolder folder;
    const auto map = engine::TileMap::load(folder.write("level.tmx", tmx).string());
    ASSERT_TRUE(map);
    const auto& crab = map->findGroup("obj_crab")->objects.at(0);
    // The story's body starts at column 40 and the gap takes three, so the ground begins at 43,
    // and 43 + 9.5 = 52.5.
    EXPECT_EQ(crab.position.x, 52.5 * kTileWidth);
    EXPECT_EQ(crab.position.y, 8 * kTileHeight);
    EXPECT_EQ(crab.integer("awardType"), 101);

    const auto& solid = std::ranges::find(map->layers, "physical_1", &engine::TileMap::TileLayer::name)->tiles;
    // Tiles are stored from the top row down, so row 7 counted from the bottom begins at index
    // (rows - 8) x columns. Column 39 ends the opening, 40 is gap and 43 is ground again.
    const int surface = (map->rows - 8) * map->columns;
    EXPECT_TRUE(solid[surface + 39] && !solid[surface + 40] && solid[surface + 43]);
    // One row of columns less is the row above, which must be free over the surface.
    EXPECT_FALSE(solid[surface - map->columns + 39]);
}

} // namespace
} // namespace bake::levels
