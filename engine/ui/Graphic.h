#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GlyphAtlas;

/// The triangles one graphic adds to the frame, before effects and clipping.
struct GraphicMesh {
    const PixelImage* image = nullptr;  ///< the atlas when uvs are in atlas pixels
    std::vector<Vertex2D> vertices;     ///< window pixels, three per triangle
};

/// A component that draws inside its rectangle: colour, tint (set by buttons), raycast target.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(const Color& c) {
        if (c != color_)
            color_ = c, meshDirty_ = true;
    }
    /// Multiplies the colour; selectables set it for their normal/pressed/disabled looks.
    Color tint() const { return tint_; }
    void SetTint(const Color& c) {
        if (c != tint_)
            tint_ = c, meshDirty_ = true;
    }
    /// Whether pointer presses stop at this graphic.
    bool raycastTarget = true;

    /// "color" takes an RGBA value from animation tracks.
    bool SetAnimatedProperty(std::string_view name, const Vector4& value) override;

    /// Its rect transform (added on first use).
    RectTransform& rectTransform();
    /// True if the window point hits this graphic (the rectangle by default).
    virtual bool Raycast(Vector2 point) const;
    /// Adds its triangles; uvs are in atlas pixels when it draws from the atlas. Called again
    /// only when its rectangle moved, SetMeshDirty was called or MeshOutdated says so.
    virtual void PopulateMesh(GraphicMesh& mesh, GlyphAtlas& atlas) = 0;
    /// The texture it draws from other than the atlas, kept alive while the frame is drawn.
    virtual std::shared_ptr<const PixelImage> texture() const { return nullptr; }

    /// Has its triangles built again at the next frame (its look changed).
    void SetMeshDirty() { meshDirty_ = true; }

protected:
    /// True when something the mesh depends on changed without a setter (public fields, time).
    virtual bool MeshOutdated() { return false; }
    Color drawColor() const;
    /// Two triangles of a rectangle in window pixels.
    static void AddQuad(std::vector<Vertex2D>& out, Vector2 min, Vector2 max, Vector2 uvMin,
                        Vector2 uvMax, const Color& c);

private:
    friend class UiSystem;
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    bool meshDirty_ = true;
    GraphicMesh built_;  // the last triangles, after scale and effects, kept between frames
};

}  // namespace engine
