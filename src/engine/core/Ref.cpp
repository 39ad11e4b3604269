#include "engine/core/Ref.h"

namespace engine {

void Counted::release() {
    if (--count > 0) return;
    // Weak pointers go null first, so that no destructor can reach the half-destroyed object through one.
    if (isAlive) *isAlive = false;
    delete this;
}

} // namespace engine
