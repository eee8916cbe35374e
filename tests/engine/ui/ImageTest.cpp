/*
 * Tests the triangles an image adds to the draw list: partial fills, sprite coordinates, aspect
 * ratio and colour. Tests set the image up, build the UI and measure the resulting vertices by
 * area and bounds, and one rasterizes the list to check pixels. One test follows a texture's
 * lifetime, because a batch refers to its texture by address.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/SoftwareRasterizer.h"

using namespace engine;

namespace {

// The image covers 190..290 by 350..450 and is the one graphic in the scene, so the first batch
// holds its whole mesh.
class ImageTest : public UiFixture {
protected:
    // A 100 × 100 picture at the window's centre (240, 400).
    ImageTest() {
        image = Rect(nullptr, {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<Image>();
        image->type = Image::Type::Filled;
    }
    // An image with nothing to draw may leave no batch at all, so an empty list gives an empty
    // mesh instead of an index past the end.
    std::vector<Vertex2D> Mesh() {
        ui.Build();
        return ui.drawList().batches.empty() ? std::vector<Vertex2D>{}
                                             : ui.drawList().batches[0].vertices;
    }
    // Sums half the absolute cross product of each triangle's edges. The absolute value makes the
    // winding irrelevant, and overlapping triangles would count twice, so a correct area also
    // speaks against overlap.
    static float Area(const std::vector<Vertex2D>& v) {
        float sum = 0;
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            const Vector2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        }
        return sum;
    }
    Image* image;
};

// Areas are in square pixels of a 100 × 100 image, so a full fill is 10000. Bounds tell apart
// fills of equal area that lie on different sides.
struct RadialCase {
    float amount;
    int origin;
    bool clockwise;
    float area;
    float minX, maxX, minY, maxY;  // bounds of the filled part, window pixels
};

class RadialFill : public ImageTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFill, CoversTheSweptShare) {
    const RadialCase& c = GetParam();
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.amount);
    const auto v = Mesh();
    EXPECT_NEAR(Area(v), c.area, 0.5f);
    // An empty mesh has no bounds; the extremes below would keep their starting values. The bounds
    // in the case with amount 0 are therefore not read.
    if (v.empty())
        return;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex2D& p : v) {
        minX = std::min(minX, p.position.x), maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y), maxY = std::max(maxY, p.position.y);
    }
    EXPECT_NEAR(minX, c.minX, 0.01f);
    EXPECT_NEAR(maxX, c.maxX, 0.01f);
    EXPECT_NEAR(minY, c.minY, 0.01f);
    EXPECT_NEAR(maxY, c.maxY, 0.01f);
}

// An eighth from the top, clockwise, is a 45 degree sweep. It covers the triangle (240, 350),
// (290, 350), (240, 400), whose area is 50 * 50 / 2 = 1250.
INSTANTIATE_TEST_SUITE_P(
    Amounts, RadialFill,
    ::testing::Values(RadialCase{0, Image::RadialBottom, true, 0, 0, 0, 0, 0},
                      // From the bottom, clockwise on screen: through the left side up to the top.
                      RadialCase{0.5f, Image::RadialBottom, true, 5000, 190, 240, 350, 450},
                      RadialCase{0.5f, Image::RadialBottom, false, 5000, 240, 290, 350, 450},
                      RadialCase{0.5f, Image::RadialTop, true, 5000, 240, 290, 350, 450},
                      RadialCase{0.25f, Image::RadialRight, true, 2500, 240, 290, 400, 450},
                      RadialCase{0.125f, Image::RadialTop, true, 1250, 240, 290, 350, 400},
                      RadialCase{1, Image::RadialBottom, true, 10000, 190, 290, 350, 450}));

TEST_F(ImageTest, LinearFillsKeepTheirOriginSide) {
    // A quarter of 100 pixels is 25, so the right fill begins at 290 - 25 = 265 and the bottom
    // fill at 450 - 25 = 425.
    image->SetFillAmount(0.25f);
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillOrigin = Image::Right;
    auto v = Mesh();
    EXPECT_NEAR(Area(v), 2500, 0.5f);
    for (const auto& p : v)
        EXPECT_GE(p.position.x, 265 - 0.01f);
    image->fillMethod = Image::FillMethod::Vertical;
    image->fillOrigin = Image::Bottom;
    v = Mesh();
    for (const auto& p : v)
        EXPECT_GE(p.position.y, 425 - 0.01f);
}

TEST_F(ImageTest, FillAmountIsClampedAndNaNIsEmpty) {
    image->SetFillAmount(3);
    EXPECT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(std::nanf(""));
    EXPECT_EQ(image->fillAmount(), 0);
    EXPECT_TRUE(Mesh().empty());
}

TEST_F(ImageTest, SpriteUvsAndPreserveAspect) {
    auto texture = std::make_shared<PixelImage>();
    texture->width = 40;
    texture->height = 20;
    texture->rgba.assign(40 * 20 * 4, 255);
    Sprite sprite = Sprite::Whole(texture);
    // On a texture 40 wide, x from 20 to 40 gives u from 0.5 to 1. The rectangle is 20 × 10, so
    // keeping its shape in the 100 × 100 image leaves a height of 50.
    sprite.rect = {20, 0, 20, 10};  // right half of the top half
    image->SetSprite(sprite);
    image->type = Image::Type::Simple;
    image->preserveAspect = true;
    const auto v = Mesh();
    ASSERT_EQ(ui.drawList().batches[0].image, texture.get());
    float minU = 1, maxU = 0, minY = 1e9f, maxY = -1e9f;
    for (const auto& p : v) {
        minU = std::min(minU, p.uv.x), maxU = std::max(maxU, p.uv.x);
        minY = std::min(minY, p.position.y), maxY = std::max(maxY, p.position.y);
    }
    EXPECT_FLOAT_EQ(minU, 0.5f);
    EXPECT_FLOAT_EQ(maxU, 1.0f);
    EXPECT_NEAR(maxY - minY, 50, 0.01f);  // 2:1 inside a square
}

TEST_F(ImageTest, AnimatedColourAndTintReachTheVertices) {
    image->type = Image::Type::Simple;
    EXPECT_TRUE(image->SetAnimatedProperty("color", {1, 0.5f, 0, 0.5f}));
    // A property name the image does not know is refused with false.
    EXPECT_FALSE(image->SetAnimatedProperty("_Glow", {1, 1, 1, 1}));
    image->SetTint({0.5f, 1, 1, 1});
    const auto v = Mesh();
    ASSERT_FALSE(v.empty());
    // Colour and tint multiply per channel: 1 * 0.5 for red, 0.5 * 1 for green, and alpha stays
    // 0.5.
    EXPECT_EQ(v[0].color, Color(0.5f, 0.5f, 0, 0.5f));
}

TEST_F(ImageTest, ATextureOfAnImageDestroyedThisFrameLivesUntilTheListIsRebuilt) {
    // A weak pointer watches the texture without keeping it alive. After the block below the test
    // owns no reference, so what remains belongs to the engine.
    std::weak_ptr<PixelImage> watch;
    {
        auto texture = std::make_shared<PixelImage>();
        texture->width = texture->height = 2;
        texture->rgba.assign(16, 255);
        watch = texture;
        image->SetSprite(Sprite::Whole(std::move(texture)));
    }
    scene.Destroy(&image->gameObject());  // removed after this frame's list is built
    // This step builds a list that still shows the image and then removes it. The pixels must
    // outlive the image, or the batch would point at freed memory until the next build.
    scene.Step(0.02);
    ASSERT_FALSE(watch.expired());
    ASSERT_FALSE(ui.drawList().batches.empty());
    EXPECT_EQ(ui.drawList().batches[0].image, watch.lock().get());
    scene.Step(0.02);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ImageTest, RasterizerDrawsTheFilledPartOnly) {
    image->fillMethod = Image::FillMethod::Radial360;
    image->SetFillAmount(0.5f);
    image->SetColor({1, 0, 0, 1});
    ui.Build();
    PixelImage frame;
    frame.width = 480;
    frame.height = 800;
    frame.rgba.assign(480 * 800 * 4, 0);
    SoftwareRasterizer::Draw(ui.drawList(), frame);
    // Reads the first of a pixel's four bytes. The frame starts as zeros, so 0 means that no red
    // was drawn there.
    auto red = [&](int x, int y) {
        return frame.rgba[(static_cast<std::size_t>(y) * 480 + x) * 4];
    };
    EXPECT_EQ(red(210, 400), 255);  // left half filled
    EXPECT_EQ(red(270, 400), 0);    // right half empty
    EXPECT_EQ(red(100, 100), 0);
}

}  // namespace
