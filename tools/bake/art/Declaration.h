#pragma once

#include "bake/core/Job.h"
#include "bake/core/Xml.h"

#include <memory>

namespace bake {

/// The element of an expanded source that declares one resource.
struct Declaration {
    Project project;
    std::shared_ptr<pugi::xml_document> document; ///< keeps `element` alive
    pugi::xml_node element;
    fs::path folder; ///< of the source, in the resource tree

    /// The resource path that a path written in the source stands for.
    std::string resolve(std::string_view path) const;
    /// The resource's path, and after it those that `also` names.
    std::vector<std::string> names() const;
    /// The definitions that stand beside it in its bundle, as SVG.
    std::string sharedDefinitions() const;
    /// A job that makes `outputs` and is run again when the element, or anything placed in it, changes.
    Job job(std::vector<std::string> outputs, std::function<Products(const Declaration&, const Catalog&)> make) const;
};

/// Whether an SVG element only defines something for others to refer to.
bool isDefinition(pugi::xml_node element);
/// The definitions among an element's children, as SVG.
std::string definitionsIn(pugi::xml_node parent);
/// A resource path with another ending in place of its extension.
std::string withEnding(const std::string& resource, std::string_view ending);

} // namespace bake
