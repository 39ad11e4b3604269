#pragma once

#include "bake/core/Files.h"

#include <any>
#include <functional>
#include <map>

namespace bake {

class Catalog;

/// Where the baker reads and writes.
struct Project {
    fs::path content;
    fs::path code; ///< searched for the characters that fonts must hold
    fs::path resources;
};

/// Baked bytes by resource path.
using Products = std::map<std::string, std::string>;

/// The making of one resource and of the files that go with it.
struct Job {
    /// The resource paths it claims; the first names the job. It may also make files it cannot name yet (atlas pages).
    std::vector<std::string> outputs;
    /// Everything the result depends on, usually the expanded source. The job is run when this changes.
    std::string recipe;
    /// Runs on any thread, and calls `fail` on a faulty source.
    std::function<Products(const Catalog&)> make;
    /// Other resources that it draws: it is run when their recipes change, too.
    std::vector<std::string> uses;
    /// What a job that uses this one needs to know of it.
    std::any subject;

    /// For a resource that is quick enough to make while planning.
    static Job ofBytes(const std::string& resource, const std::string& bytes) {
        return {{resource}, bytes, [=](const Catalog&) { return Products{{resource, bytes}}; }};
    }
};

/// A folder of content/ and the compiler of its files.
struct SourceKind {
    std::string_view folder;
    std::string_view codeHash; ///< changes with the compiler's code
    /// The jobs that one file asks for. It runs for every file after any change, so it leaves slow work to them.
    std::vector<Job> (*plan)(const Project&, const fs::path& source);
};

} // namespace bake
