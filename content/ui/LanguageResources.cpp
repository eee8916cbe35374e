/*
 * Replaces the resource list's language icons with a newly drawn set of flags.
 */
#include "content/ui/LanguageResources.h"

#include "content/ui/Flags.h"
#include "game/state/ListResourcesGame.h"

namespace content {

void FillLanguageFlags(game::ListResourcesGame& list) {
    list.listIconLang = Flags::DrawAll();
}

}  // namespace content
