#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A picture (or a plain rectangle without one), tinted by its colour, optionally filled part-way.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where filling starts: Horizontal left 0 / right 1; Vertical bottom 0 / top 1;
    /// Radial360 bottom 0, right 1, top 2, left 3.
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) {
        sprite_ = std::move(sprite);
        SetMeshDirty();
    }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Keeps the sprite's width-to-height ratio inside the rectangle.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    void PopulateMesh(GraphicMesh& mesh, GlyphAtlas& atlas) override;
    std::shared_ptr<const PixelImage> texture() const override { return sprite_.texture; }

protected:
    bool MeshOutdated() override;

private:
    struct Look {
        Type type;
        FillMethod fillMethod;
        int fillOrigin;
        bool fillClockwise, preserveAspect;
        bool operator==(const Look&) const = default;
    };
    Look look() const { return {type, fillMethod, fillOrigin, fillClockwise, preserveAspect}; }

    struct Area {
        Vector2 min, max;      // window pixels
        Vector2 uvMin, uvMax;  // in the texture's units
    };
    Area DrawArea(GlyphAtlas& atlas, GraphicMesh& mesh);
    void AddLinearFill(std::vector<Vertex2D>& out, const Area& a, const Color& c) const;
    void AddRadialFill(std::vector<Vertex2D>& out, const Area& a, const Color& c) const;

    Sprite sprite_;
    float fillAmount_ = 1;
    Look built_{};  // the public settings the last mesh was made with
};

}  // namespace engine
