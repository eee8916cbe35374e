/*
 * Linear lookup of body placements; the returned pointer lasts only until `setupItem` is changed.
 */
#include "game/state/ItemAddHero.h"

namespace game {

const SetupItemBody* ItemAddHero::Find(const std::string& codeBody) const {
    for (const SetupItemBody& record : setupItem) {
        if (record.codeBody == codeBody)
            return &record;
    }
    return nullptr;
}

}  // namespace game
