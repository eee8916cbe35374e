#pragma once

#include "engine/ui/Sprite.h"

namespace content {

/// The menu's and the HUD's icons, drawn in code: white marks on a clear ground (an Image's
/// colour tints them), except the coin and the empty avatar, which carry their own colours.
struct IconArt {
    static engine::Sprite Pause();
    static engine::Sprite Gear();
    static engine::Sprite Trophy();
    static engine::Sprite Hero();
    static engine::Sprite Cart();
    static engine::Sprite Globe();
    static engine::Sprite List();
    static engine::Sprite Star();
    static engine::Sprite Video();
    static engine::Sprite Record();
    static engine::Sprite Share();
    static engine::Sprite Board();
    static engine::Sprite Key();
    static engine::Sprite Plus();
    /// The guide's arrow, pointing left, turned by quarter turns anticlockwise (1: down).
    static engine::Sprite Arrow(int quarterTurns = 0);
    /// The run-start items: a rocket for the head start, a double chevron for the booster.
    static engine::Sprite HeadStart();
    static engine::Sprite ScoreBooster();
    static engine::Sprite Close();
    /// A padlock (locked buttons) and a house (back to the menu).
    static engine::Sprite Lock();
    static engine::Sprite Home();
    /// Ten level pips in a row, white, on a strip ten times as wide as it is high.
    static engine::Sprite Pips();
    static engine::Sprite Coin();
    /// A hollow rounded frame: a list row that lets the 3D thumbnail behind it show.
    static engine::Sprite RowFrame();
    /// The sale badge of a hero or board: a red burst with a white per-cent sign.
    static engine::Sprite SaleBadge();
    static engine::Sprite Avatar();
    /// A filled disc (button grounds) and a rounded rectangle (panels), white.
    static engine::Sprite Disc();
    static engine::Sprite Panel();
};

}  // namespace content
