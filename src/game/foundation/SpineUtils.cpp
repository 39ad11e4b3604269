/*
 * Loads skeleton files on first use of a key and builds each later skeleton from the stored data.
 * `createWithFile` goes round this cache and loads every time.
 */
#include "game/foundation/SpineUtils.h"

namespace game {

Ref<SpineUtils> SpineUtils::create(std::string_view key, std::string_view jsonFile, std::string_view atlasFile,
                                   float scale) {
    auto cached = spineMap.find(key);
    if (cached == spineMap.end()) cached = spineMap.emplace(key, load(jsonFile, atlasFile, scale)).first;
    return createWithData(cached->second);
}

Ref<SpineUtils> SpineUtils::create(std::string_view stem, float scale) {
    const std::string path(stem);
    // "a/b/hero" gives the key "hero". Without a slash, `npos` + 1 wraps to 0 and the whole stem
    // is the key. Stems with the same last name share one entry.
    return create(stem.substr(stem.rfind('/') + 1), path + ".json", path + ".atlas", scale);
}

Ref<SpineUtils> SpineUtils::createWithData(Data data) {
    return make<SpineUtils>(std::move(data));
}

Ref<SpineUtils> SpineUtils::createWithFile(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    return createWithData(load(jsonFile, atlasFile, scale));
}

void SpineUtils::clear() {
    spineMap.clear();
}

bool SpineUtils::replacementParts(std::string_view skinName, std::string_view slotName) {
    return !skinName.empty() && borrowSlot(skinName, slotName);
}

} // namespace game
