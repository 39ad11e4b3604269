#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

/// A symmetric background made of a picture of its left half and that picture's mirror image, anchored at its centre.
/// Its content is twice the picture's width and twice its height, with the halves across the middle: screens place
/// things on it by fractions of that size.
Node* addMirroredPanel(Node* parent, std::string_view halfPicture, const Placement& placement = {});

} // namespace game
