#pragma once

#include "engine/ui/Sprite.h"

namespace game {
class ListResourcesGame;
}  // namespace game

namespace content {

/// The power-up icons of the timer panels and the reward panel, drawn in code in their colours.
struct ItemIcons {
    static engine::Sprite Sneaker();
    static engine::Sprite Magnet();
    static engine::Sprite Jetpack();
    static engine::Sprite Multiplier();
    static engine::Sprite Hoverbike();
};

/// Fills the icon lists: listIconItem (board, sneakers, magnet, jetpack, multiplier, hoverbike)
/// and listIconBonus (coins, keys, boards, head starts, score boosters).
void FillItemIcons(game::ListResourcesGame& list);

}  // namespace content
