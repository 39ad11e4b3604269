#pragma once

#include "engine/animation/Skeleton.h"
#include "game/foundation/Types.h"

#include <map>

namespace game {

/// A skeleton whose files are loaded once per key and shared.
class SpineUtils : public Skeleton {
public:
    using Skeleton::Skeleton;

    /// The first call with a key fixes the files and the scale for all later ones.
    static Ref<SpineUtils> create(std::string_view key, std::string_view jsonFile, std::string_view atlasFile,
                                  float scale);
    /// The usual case: the files are `stem` + ".json" and ".atlas", and the key is the stem's last name.
    static Ref<SpineUtils> create(std::string_view stem, float scale);
    static Ref<SpineUtils> createWithData(Data data);
    static Ref<SpineUtils> createWithFile(std::string_view jsonFile, std::string_view atlasFile, float scale);

    /// Forgets the loaded files. Skeletons that exist keep their data.
    static void clear();

    /// Wears one slot of another skin. False if there is no such skin or slot.
    bool replacementParts(std::string_view skinName, std::string_view slotName);

private:
    static inline std::map<std::string, Data, std::less<>> spineMap;
};

} // namespace game
