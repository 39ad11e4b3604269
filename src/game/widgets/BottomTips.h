#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

/// Two pictures of key hints side by side, with `gap` to spare, as one node.
Ref<Node> getBottomTips(std::string_view first, std::string_view second, float gap);

} // namespace game
