#pragma once

#include "content/data/CatalogueData.h"
#include <memory>

#include "engine/core/Prefab.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace content {

/// The board of a catalogue row as a template: its deck shaped by the row's length and width
/// and its own trim, the magnet sweep and edge sparks every board has, and a placement record
/// under the feet of every hero body.
engine::Prefab BoardPrefab(const BoardRow& row);
/// The board's mesh, built once per code.
std::shared_ptr<engine::Mesh> BoardMesh(const BoardRow& row);
/// The one material every board draws with.
std::shared_ptr<engine::Material> BoardMaterial();

}  // namespace content
