/*
 * Compiles a layout element into JSON with a flat list of widgets and the animations that move
 * them. The constructor walks the tree depth first and fills three lists: the widgets as JSON, the
 * cast that animations refer to, and the pictures in use. Only then can `text` compile the
 * motions, which need the complete cast. `planLayout` does all this while planning, so its job
 * merely carries finished bytes.
 */
#include "bake/art/Layout.h"

#include "bake/art/motion/Motions.h"
#include "bake/core/Error.h"
#include "bake/core/Json.h"

namespace bake {
namespace {

/// The attributes that name each kind of widget's pictures. One that is left out is the same as the first.
const std::map<std::string, std::vector<const char*>> kPictureAttributes = {
    {"layout", {}}, {"panel", {}}, {"image", {"picture"}}, {"button", {"normal", "lit", "dimmed"}}};

std::string pairJson(Pair pair) {
    return json::numbers({pair.x, pair.y});
}

class LayoutCompiler {
public:
    // The layout element itself becomes widget 0 and is its own parent.
    explicit LayoutCompiler(const Declaration& layout) : layout(layout) { addWidget(layout.element, 0); }

    std::string text() const {
        const auto motions = compileMotions(layout.element, cast);
        return json::object({{"widgets", json::array(widgets)},
                             {"animations", json::array(motions, [](const auto& motion) { return toJson(motion); })}});
    }

    std::vector<std::string> pictures;

private:
    void addWidget(pugi::xml_node element, size_t parent) {
        if (!kPictureAttributes.contains(element.name())) fail("a layout cannot hold {:.60}", toXml(element));
        allowAttributes(element,
                        "out name tag at size anchor z visible scale rotate opacity picture normal lit dimmed");
        // Taken before anything is added, this is the widget's place in the list and the parent
        // number of its children. A panel holding an image gives layout 0, panel 1 with parent 0,
        // and image 2 with parent 1.
        const size_t index = widgets.size();
        Cast::Member member{.name = textOf(element, "name", index == 0 ? "root" : "")};
        cast.readRest(member, element);
        // Every widget adds one member, so both lists share their indices.
        cast.members.push_back(member);

        const auto files = picturesOf(element);
        // Without an `anchor`, a widget with pictures is anchored at its centre and one without at
        // 0, 0.
        widgets.push_back(json::object({
            {"name", json::string(member.name)},
            {"parent", std::to_string(parent)},
            {"tag", json::number(numberOf(element, "tag", -1))},
            {"z", json::number(numberOf(element, "z", 0))},
            {"visible", flagOf(element, "visible", true) ? "true" : "false"},
            {"position", pairJson(pairOf(element, "at", {}))},
            {"anchor", pairJson(pairOf(element, "anchor", files.empty() ? Pair{} : Pair{.5, .5}))},
            {"size", pairJson(pairOf(element, "size", {}))},
            {"pictures", json::array(files, json::string)},
            {"rest", toJson(member.rest)},
        }));
        for (const auto child : element) {
            // Animations are passed over only directly below the layout, where `compileMotions`
            // gets them; deeper down they are refused like any unknown element.
            if (index != 0 || !isNamed(child, "animation")) addWidget(child, index);
        }
    }

    std::vector<std::string> picturesOf(pugi::xml_node element) {
        const auto& attributes = kPictureAttributes.at(element.name());
        std::vector<std::string> files;
        for (const char* attribute : attributes) {
            // A button with `normal` "a.png" and `lit` "b.png" but no `dimmed` gives a, b, a.
            // Layouts and panels have no picture attributes, so the loop never asks for a first
            // one.
            files.push_back(layout.resolve(textOf(element, attribute, textOf(element, attributes.front()))));
            pictures.push_back(files.back());
        }
        return files;
    }

    const Declaration& layout;
    Cast cast;
    std::vector<std::string> widgets;
};

} // namespace

Job planLayout(const Declaration& layout) {
    const LayoutCompiler compiler(layout);
    const std::string resource = layout.names().front();
    Job job = Job::ofBytes(resource, compiler.text());
    job.uses = compiler.pictures; // so that one that no source makes is a fault
    return job;
}

} // namespace bake
