/*
 * Bakes an emitter element into two files per output name: a picture and a property list that
 * names it. The attributes found in the table are handed to the Entries method chosen there, which
 * may write several entries for one attribute. They collect in a scratch XML document that
 * toPropertyList then turns into the final text. The planned job only refers to makeParticles, so
 * the rendering happens when the job runs.
 */
#include "bake/art/Particles.h"

#include "bake/art/PropertyList.h"
#include "bake/art/picture/Packing.h"
#include "bake/art/picture/Picture.h"
#include "bake/core/Color.h"
#include "bake/core/Error.h"
#include "bake/core/Strings.h"

namespace bake {
namespace {

/// Adds the entries that an attribute stands for; their keys begin with its name.
class Entries {
public:
    // A pugi node is a handle, so the entries land in the caller's document, which must outlive
    // this object.
    explicit Entries(pugi::xml_node list) : list(list) {}

    void word(const std::string& key, const std::string& text) { add("string", key, text); }
    void number(const std::string& key, const std::string& text) { real(key, toNumber(text)); }

    // "2~0.5" for life gives life = 2 and lifeVariance = 0.5. Without a tilde no variance entry is
    // written.
    void range(const std::string& key, const std::string& text) {
        const auto parts = split(text, '~');
        number(key, parts.front());
        if (parts.size() > 1) number(key + "Variance", parts.back());
    }

    void pair(const std::string& key, const std::string& text) {
        real(key + "X", toPair(text).x);
        real(key + "Y", toPair(text).y);
    }

    void color(const std::string& key, const std::string& text) {
        const Color color = Color::parse(text);
        real(key + "Red", color.r);
        real(key + "Green", color.g);
        real(key + "Blue", color.b);
        real(key + "Opacity", color.a);
    }

private:
    void real(const std::string& key, double value) { add("real", key, toText(value)); }

    // The entry takes the form that toPropertyList reads: the type as element name, the key as
    // attribute, the value as text.
    void add(const char* type, const std::string& key, const std::string& text) {
        auto entry = list.append_child(type);
        setAttribute(entry, "key", key);
        entry.text() = text.c_str();
    }

    pugi::xml_node list;
};

struct Setting {
    const char* attributes;
    // All the methods used in the table share this signature, so a new attribute needs only a word
    // in the right row.
    void (Entries::*add)(const std::string&, const std::string&);
};

constexpr Setting kSettings[] = {
    {"rate duration burst max fadeIn", &Entries::number},
    {"life angle speed startSize endSize radial tangential rotation spin", &Entries::range},
    {"gravity spread", &Entries::pair},
    {"startColor endColor colorVariance", &Entries::color},
    {"blend motion", &Entries::word},
};

std::string emitterOf(pugi::xml_node element, const std::string& pictureFile) {
    pugi::xml_document list;
    Entries entries(list);
    entries.word("picture", pictureFile);
    // These four are accepted but give no entry. The loop adds the names from the table, so the
    // check has to wait until after it.
    std::string allowed = "out also size viewBox";
    for (const Setting& setting : kSettings) {
        allowed += fmt::format(" {}", setting.attributes);
        for (const auto& name : words(setting.attributes)) {
            const auto attribute = element.attribute(name.c_str());
            // An absent attribute writes nothing; no default is filled in here.
            if (attribute) within(name, [&] { (entries.*setting.add)(name, attribute.value()); });
        }
    }
    allowAttributes(element, allowed);
    return toPropertyList(list);
}

Products makeParticles(const Declaration& particles, const Catalog& catalog) {
    // Rendered once, because each output name gets the same picture bytes.
    const std::string picture = renderPicture(particles, catalog).png();
    Products products;
    for (const auto& resource : particles.names()) {
        const fs::path pictureFile = pageName(resource, 0);
        products[pictureFile] = picture;
        // Only the file name goes into the list, without the folder.
        products[resource] = emitterOf(particles.element, pictureFile.filename());
    }
    return products;
}

} // namespace

Job planParticles(const Declaration& particles) {
    return particles.job(particles.names(), makeParticles);
}

} // namespace bake
