/*
 * Sets up a throwaway project in a temporary folder and bakes it in the test's own process. Tests
 * write art or a bundle, bake it, then look at the report or at the resource tree. Creating one
 * also points the engine's resource folder at that tree.
 */
#pragma once

#include "bake/SourceKinds.h"
#include "bake/core/Baker.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// A small project of its own, whose baked files the engine then loads.
struct Bakery {
    // Must stay ahead of `project`, whose paths are built from it.
    TempFolder folder;
    bake::Project project{folder.path / "content", folder.path / "src", folder.path / "resources"};

    Bakery() { engine::files::setResourceFolder(project.resources); }
    explicit Bakery(const std::string& resources) : Bakery() { bakeBundle(resources); }

    void writeArt(const std::string& name, const std::string& text) const { folder.write("content/art/" + name, text); }
    // The bundle lies directly in content/art, so `out="a.png"` lands at the top of the resource
    // folder.
    void writeBundle(const std::string& resources) const {
        writeArt("bundle.xml", "<content>" + resources + "</content>");
    }
    bake::BakeReport run(std::string_view only = {}) const {
        return bake::bakeResources(project, bake::sourceKinds(), only);
    }
    void bakeBundle(const std::string& resources) const {
        writeBundle(resources);
        EXPECT_THAT(run().faults, testing::IsEmpty());
    }

    bool has(const std::string& resource) const { return exists(project.resources / resource); }
    std::string read(const std::string& resource) const { return readWholeFile(project.resources / resource); }
};
