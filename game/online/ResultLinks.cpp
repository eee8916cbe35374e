/*
 * Keeps one shared set of calls, built on first use.
 */
#include "game/online/ResultLinks.h"

namespace game {

ResultLinks& ResultLinks::Get() {
    static ResultLinks links;
    return links;
}

}  // namespace game
