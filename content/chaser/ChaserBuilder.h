#pragma once

#include "engine/core/Prefab.h"

namespace content {

/// The chaser: a jointed police officer (cap, dark uniform, vest) with named bones, its six clips
/// and an `EnemyController` bound to them. Feet at the origin, facing +z like the hero.
engine::Prefab ChaserPrefab();

/// The police car parked behind the menu shot, its light bar blinking red and blue.
engine::Prefab PoliceCarPrefab();

}  // namespace content
