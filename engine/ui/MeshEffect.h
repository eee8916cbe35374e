#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList2D.h"

namespace engine {

/// A component that rewrites the vertices of the graphic on its object (a text colour gradient).
class MeshEffect : public Component {
public:
    /// Called each time the object's graphic is built, with its vertices in window pixels (y down);
    /// after changing what it does, call SetMeshDirty on that graphic.
    virtual void ModifyMesh(std::vector<Vertex2D>& vertices) = 0;
};

}  // namespace engine
