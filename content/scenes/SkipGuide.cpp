/*
 * Awake overwrites the shared guide flag with "NO".
 */
#include "content/scenes/SkipGuide.h"

#include "game/state/Modules.h"

namespace content {

void SkipGuide::Awake() {
    game::Modules::gameGuide = "NO";
}

}  // namespace content
