/*
 * Builds small scenes, renders them through the scene's RenderWorld service and checks what
 * reached the device: draws, passes, frame uniforms, scissors and overlays, mostly with a
 * RecordingDevice, so no GPU is needed. Cameras, renderers, lights and the curved world are set up
 * first, overlay lists are queued with DrawOverlay, and Render then turns both into recorded calls
 * and stats. A new device is used for each render so that recordings do not mix. Other tests cover
 * material properties, the choice of main camera and the pixels read back from a NullDevice.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

using namespace engine;

namespace {

class RenderWorldTest : public ::testing::Test {
protected:
    // RenderSettings is reached through static calls and is not part of the scene, so a sky, fog
    // or bend set in one test would otherwise still be there in the next.
    void SetUp() override { RenderSettings::Reset(); }
    void TearDown() override { RenderSettings::Reset(); }

    // The default place is 10 behind the origin, so boxes at z 0 and beyond lie ahead. Clearing to
    // a solid colour keeps the sky out of the draw counts.
    Camera* AddCamera(const Vector3& position = Vector3(0, 0, -10)) {
        GameObject* o = scene.CreateGameObject("camera");
        o->transform().SetPosition(position);
        auto* c = o->AddComponent<Camera>();
        c->clearFlags = CameraClear::SolidColor;
        return c;
    }
    // The position is local to the parent; it is the world position only while the parent, if
    // there is one, sits untouched at the origin.
    MeshRenderer* AddBox(GameObject* parent, const std::shared_ptr<Material>& material,
                         const Vector3& position, bool isStatic) {
        GameObject* o = scene.CreateGameObject("box", parent);
        o->transform().SetLocalPosition(position);
        auto* r = o->AddComponent<MeshRenderer>(box, material);
        // The component is already on its object when the flag is set, so the renderer has to take
        // the change at that point.
        r->SetStatic(isStatic);
        return r;
    }
    RenderWorld& world() { return scene.Service<RenderWorld>(); }

    Scene scene;
    std::shared_ptr<Mesh> box = std::make_shared<Mesh>(Meshes::Box(Vector3(1), Color()));
    std::shared_ptr<Material> grey = Material::Create("Lit", Color(0.5f, 0.5f, 0.5f));
    std::shared_ptr<Material> blue = Material::Create("Lit", Color(0, 0, 1));
    PixelImage picture;
};

// Triangles of the meshes drawn (a batch's draw may leave out those turned from the camera).
std::size_t MeshTriangles(const RecordingDevice& d) {
    std::size_t n = 0;
    for (const DrawCall& c : d.draws)
        n += c.mesh->triangleCount();
    return n;
}

}  // namespace

TEST_F(RenderWorldTest, StaticRenderersOfOneMaterialUnderOneParentAreOneDraw) {
    AddCamera();
    GameObject* track = scene.CreateGameObject("track");
    for (int i = 0; i < 100; ++i)
        AddBox(track, grey, Vector3(0, 0, i), true);
    for (int i = 0; i < 5; ++i)
        AddBox(track, blue, Vector3(1, 0, i), true);
    AddBox(nullptr, grey, Vector3(0, 2, 0), false);
    RecordingDevice d;
    world().Render(d, 100, 100);
    // One batch for the grey boxes, one for the blue, and the loose box on its own: it shares the
    // grey material but is not static.
    ASSERT_EQ(d.draws.size(), 3u);
    EXPECT_EQ(world().stats().drawCalls, 3);
    // The loose box above the camera is drawn without its top and far side, which it cannot
    // see (nor its left side, seen edge on).
    const auto loose = box->SeenFrom(Mesh::Octant(Vector3(0, -2, -10))).triangleCount();
    // The near, right and bottom faces remain, two triangles each. The direction runs from the box
    // to the camera: the box is at y 2, z 0 and the camera at y 0, z -10.
    EXPECT_EQ(loose, 6u);
    // Batches count with their whole mesh: 105 boxes of 12 triangles are 1260, and the loose box
    // adds 6.
    EXPECT_EQ(MeshTriangles(d), 105u * 12 + loose);
    EXPECT_EQ(world().staticBatchCount(), 2u);

    // The batch follows its parent, and a removed member leaves it.
    track->transform().SetPosition(Vector3(0, 0, 50));
    // Child 0 is the first grey box, so the grey batch falls from 100 boxes to 99 while the blue
    // one keeps its 5, which makes 104.
    scene.Destroy(&track->transform().GetChild(0)->gameObject());
    scene.Step(0.02);
    RecordingDevice d2;
    world().Render(d2, 100, 100);
    EXPECT_EQ(MeshTriangles(d2), 104u * 12 + loose);
    // Stays false if no draw has 99 boxes' worth of triangles, so a grey batch of the wrong size
    // fails the test too. Matrices are column-major: model[3] is the translation and its [2] is z.
    // The parent's move to 50 shows up there because the batch is drawn with the parent's
    // placement.
    bool movedBatch = false;
    for (const DrawCall& c : d2.draws) {
        if (c.mesh->triangleCount() == 99 * 12)
            movedBatch = c.model[3][2] == 50.0f;
    }
    EXPECT_TRUE(movedBatch);
}

TEST_F(RenderWorldTest, BlendedDrawsComeAfterOpaqueFarthestFirst) {
    AddCamera(Vector3(0, 0, -10));
    auto glass = Material::Create("Transparent", Color(1, 1, 1, 0.5f));
    auto glow = Material::Create("Additive", Color(1, 1, 1, 1));
    AddBox(nullptr, glass, Vector3(0, 0, 5), false);
    AddBox(nullptr, grey, Vector3(0, 0, 30), false);
    AddBox(nullptr, glow, Vector3(0, 0, 20), false);
    AddBox(nullptr, glass, Vector3(0, 0, 1), false);
    RecordingDevice d;
    world().Render(d, 100, 100);
    ASSERT_EQ(d.draws.size(), 4u);
    // The camera is at -10, so the grey box is the farthest at 40, yet it goes first because it is
    // opaque. The additive and transparent draws share one order by distance: 30, 15, 11.
    EXPECT_EQ(d.draws[0].material, grey.get());
    EXPECT_EQ(d.draws[1].model[3][2], 20.0f);
    EXPECT_EQ(d.draws[2].model[3][2], 5.0f);
    EXPECT_EQ(d.draws[3].model[3][2], 1.0f);
}

TEST_F(RenderWorldTest, CullingMaskSkipsLayersAndDisabledRenderersAreNotDrawn) {
    Camera* cam = AddCamera();
    // Clears the bit of layer 9 alone; objects on the other layers stay visible to this camera.
    cam->cullingMask = ~(1 << 9);
    MeshRenderer* hidden = AddBox(nullptr, grey, Vector3(0), false);
    hidden->gameObject().SetLayer(9);
    MeshRenderer* off = AddBox(nullptr, grey, Vector3(0), false);
    MeshRenderer* staticHidden = AddBox(nullptr, blue, Vector3(0), false);
    staticHidden->gameObject().SetLayer(9);
    // Static renderers are drawn through batches, so this one checks that the mask holds on that
    // path as well.
    staticHidden->SetStatic(true);
    AddBox(nullptr, grey, Vector3(1), false);
    off->SetEnabled(false);
    RecordingDevice d;
    world().Render(d, 100, 100);
    ASSERT_EQ(d.draws.size(), 1u);
    // The survivor is the one box at x 1; the others stand at 0, so x tells which was drawn.
    EXPECT_EQ(d.draws[0].model[3][0], 1.0f);
}

TEST_F(RenderWorldTest, RenderTextureCamerasDrawFirstThenWindowCamerasByDepth) {
    Camera* front = AddCamera();
    front->depth = 5;
    Camera* back = AddCamera();
    back->depth = -1;
    Camera* picture = AddCamera();
    picture->depth = 10;
    picture->targetTexture = std::make_shared<RenderTexture>(60, 80);
    back->rect = Vector4(0.5f, 0, 0.5f, 1);
    RecordingDevice d;
    world().Render(d, 200, 100);
    // Created as front, back, picture but drawn as picture, back, front. A camera with a target
    // texture goes ahead of the window cameras even with the highest depth, here 10 against -1 and
    // 5.
    ASSERT_EQ(d.passes.size(), 3u);
    EXPECT_EQ(d.passes[0].target, picture->targetTexture.get());
    EXPECT_EQ(d.passes[0].viewport, Vector4(0, 0, 60, 80));
    // The rect is in fractions of the window: x 0.5 and width 0.5 of 200 give 100 and 100. The
    // texture camera above takes its viewport from the 60 by 80 texture instead.
    EXPECT_EQ(d.passes[1].viewport, Vector4(100, 0, 100, 100));
    EXPECT_EQ(d.passes[2].viewport, Vector4(0, 0, 200, 100));
}

TEST_F(RenderWorldTest, SkyIsDrawnForSkyboxCamerasWithASkyMaterial) {
    Camera* cam = AddCamera();
    cam->clearFlags = CameraClear::Skybox;
    RecordingDevice without;
    world().Render(without, 10, 10);
    // Asking for a skybox is not enough: with no sky material set, nothing is drawn for it.
    EXPECT_EQ(without.skies, 0);
    RenderSettings::SetSkybox(Material::Create("Sky", Color(0, 0, 1)));
    RecordingDevice with;
    world().Render(with, 10, 10);
    EXPECT_EQ(with.skies, 1);
    // The scene holds no renderers, so the one draw call counted is the sky.
    EXPECT_EQ(world().stats().drawCalls, 1);
}

TEST_F(RenderWorldTest, FrameCarriesLightFogAndBend) {
    AddCamera();
    GameObject* sun = scene.CreateGameObject("sun");
    sun->transform().SetEulerAngles(Vector3(90, 0, 0));  // shining straight down
    auto* light = sun->AddComponent<Light>();
    light->color = Color(1, 0.5f, 0.25f);
    light->intensity = 2;
    RenderSettings::SetFog(true);
    RenderSettings::SetFogStartDistance(10);
    RenderSettings::SetFogEndDistance(50);
    auto* curved = scene.CreateGameObject("curved")->AddComponent<CurvedWorld>();
    curved->SetHorizontalBend(1);
    curved->SetVerticalBias(4);
    RecordingDevice d;
    world().Render(d, 10, 10);
    ASSERT_EQ(d.frames.size(), 1u);
    const FrameUniforms& u = d.frames[0];
    // The uniform points towards the light, opposite to the way it shines, so a light shining down
    // gives y = +1.
    EXPECT_NEAR(u.toLight.y, 1, 1e-5f);
    // Colour times intensity, 1, 0.5, 0.25 by 2, is passed on without clamping at 1; alpha stays 1
    // and is not scaled.
    EXPECT_EQ(u.lightColor, Color(2, 1, 0.5f, 1));
    EXPECT_TRUE(u.fog);
    EXPECT_EQ(u.fogStart, 10);
    EXPECT_EQ(u.fogEnd, 50);
    EXPECT_EQ(u.bend, Vector4(1, 0, 0, 4));
}

TEST_F(RenderWorldTest, CurvedWorldBendsOnlyWhileEnabled) {
    auto* curved = scene.CreateGameObject("curved")->AddComponent<CurvedWorld>();
    curved->SetHorizontalBend(2);
    curved->SetVerticalBend(3);
    curved->SetHorizontalBias(4);
    curved->SetVerticalBias(5);
    // The four values are packed as horizontal bend, vertical bend, horizontal bias, vertical
    // bias.
    EXPECT_EQ(RenderSettings::worldBend(), Vector4(2, 3, 4, 5));
    EXPECT_EQ(curved->verticalBend(), 3);
    curved->gameObject().SetActive(false);
    EXPECT_EQ(RenderSettings::worldBend(), Vector4(0));
    // While the object is inactive a setter may store its value but must not publish it, or the
    // world would bend with the component off. Activating it again publishes all four values, the
    // new 7 with the old 3, 4 and 5.
    curved->SetHorizontalBend(7);  // kept while off
    EXPECT_EQ(RenderSettings::worldBend(), Vector4(0));
    curved->gameObject().SetActive(true);
    EXPECT_EQ(RenderSettings::worldBend(), Vector4(7, 3, 4, 5));
}

TEST_F(RenderWorldTest, OverlayIsCopiedDrawnOnceAndCounted) {
    DrawList2D list;
    DrawBatch2D batch;
    // Six vertices are counted as two triangles, three to each.
    batch.vertices.resize(6);
    list.batches.push_back(batch);
    list.batches.push_back(DrawBatch2D{});  // empty: nothing to draw
    world().DrawOverlay(list);
    list.Clear();  // the UI may reuse its list at once
    RecordingDevice d;
    // There is no camera in this scene: the overlay is drawn all the same.
    world().Render(d, 10, 10);
    EXPECT_EQ(d.overlays.size(), 1u);
    EXPECT_EQ(world().stats().drawCalls, 1);
    EXPECT_EQ(world().stats().triangles, 2);
    RecordingDevice next;
    // Render used up the queued list, so a second render without a new DrawOverlay shows no
    // overlay.
    world().Render(next, 10, 10);
    EXPECT_TRUE(next.overlays.empty());
}

TEST_F(RenderWorldTest, RedrawOfTheLastFrameKeepsItsOverlay) {
    DrawList2D list;
    DrawBatch2D batch;
    batch.vertices.resize(3);
    list.batches.push_back(batch);
    world().DrawOverlay(list);
    RecordingDevice frame;
    world().Render(frame, 10, 10);
    RecordingDevice screenshot;
    // Redraw has to come after a Render, whose overlay it shows again. It must neither lose that
    // overlay nor hand it on to the next Render.
    world().Redraw(screenshot, 10, 10);
    EXPECT_EQ(screenshot.overlays.size(), 1u) << "a screenshot of the last frame shows its UI";
    RecordingDevice next;
    world().Render(next, 10, 10);
    EXPECT_TRUE(next.overlays.empty()) << "the redraw queued nothing for the coming frame";
}

TEST_F(RenderWorldTest, OwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    MeshRenderer* a = AddBox(nullptr, grey, Vector3(0), true);
    MeshRenderer* b = AddBox(nullptr, grey, Vector3(1), true);
    // No Render has run yet, so the count has to be right without one. The two boxes have no
    // parent and still share a batch.
    EXPECT_EQ(world().staticBatchCount(), 1u);
    EXPECT_TRUE(a->SetAnimatedProperty("_Color", Vector4(1, 0, 0, 1)));
    // Asking twice must give the same address. A copy made on each call would lose the colour just
    // written and split the renderer from its own material.
    Material* own = &a->material();
    EXPECT_EQ(&a->material(), own);
    EXPECT_EQ(own->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(grey->color(), Color(0.5f, 0.5f, 0.5f));
    // The other renderer still points at the shared material, whose colour is unchanged, so the
    // write reached one box alone.
    EXPECT_EQ(b->sharedMaterial, grey);
    EXPECT_EQ(world().staticBatchCount(), 2u);  // a left the shared batch
    // A name the material does not have is refused, and the caller learns it from the result.
    EXPECT_FALSE(a->SetAnimatedProperty("_NoSuch", Vector4(1)));
}

TEST_F(RenderWorldTest, MainCameraPrefersTheTaggedOne) {
    AddCamera();
    Camera* tagged = AddCamera();
    tagged->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_NE(Camera::main(), tagged);
    // With the tagged camera disabled the untagged one steps in, so the tag is a preference and
    // not a condition.
    EXPECT_NE(Camera::main(), nullptr);
}

TEST_F(RenderWorldTest, NullDeviceReadsBackTheClearColourAtTheTextureSize) {
    Camera* cam = AddCamera();
    cam->backgroundColor = Color(1, 0.5f, 0, 1);
    cam->targetTexture = std::make_shared<RenderTexture>(60, 80);
    NullDevice d;
    // The window size differs from the texture's on purpose: the size read back shows which of the
    // two was used.
    world().Render(d, 480, 800);
    const auto rgb = cam->targetTexture->ReadPixels();
    // Three bytes a pixel, without alpha: 60 * 80 * 3 = 14400.
    ASSERT_EQ(rgb.size(), 60u * 80u * 3u);
    EXPECT_EQ(rgb[0], 255);
    // 0.5 * 255 is 127.5 and is rounded up; cutting off the fraction would give 127.
    EXPECT_EQ(rgb[1], 128);
    EXPECT_EQ(rgb[2], 0);
}

TEST(Material, PropertiesByNameWithTypedFallbacks) {
    // An unknown shader name falls back to Lit, so the material is still usable.
    Material m("NoSuchShader");
    EXPECT_EQ(m.shader().name, "Lit");
    m.SetFloat("_Rotation", 45);
    m.SetColor("_Tint", Color(0, 1, 0));
    EXPECT_EQ(m.GetFloat("_Rotation"), 45);
    EXPECT_EQ(m.GetFloat("_Tint", -1), -1);  // a colour is not a number
    // The same holds the other way round: a number read as a colour gives the caller's fallback.
    EXPECT_EQ(m.GetColor("_Rotation", Color(0, 0, 0)), Color(0, 0, 0));
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
    // An animated value arrives as four numbers whatever the property's type; a number property
    // takes x and leaves the rest.
    EXPECT_TRUE(m.SetAnimatedProperty("_Rotation", Vector4(90, 0, 0, 0)));
    EXPECT_EQ(m.GetFloat("_Rotation"), 90);
    EXPECT_TRUE(m.SetAnimatedProperty("_Color", Vector4(0.1f, 0.2f, 0.3f, 0.4f)));
    EXPECT_EQ(m.color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Animation writes to properties that exist and adds none: _Rotation was set above and _Color
    // is there from the start, but nothing ever set _Missing.
    EXPECT_FALSE(m.SetAnimatedProperty("_Missing", Vector4(1)));
    EXPECT_EQ(Shader::Find("Particles/Additive")->blend, BlendMode::Additive);
}

TEST_F(RenderWorldTest, StaticRendererMovedOffADestroyedParentIsStillDrawnSafely) {
    AddCamera();
    GameObject* oldParent = scene.CreateGameObject("segment");
    GameObject* newParent = scene.CreateGameObject("rescue");
    newParent->transform().SetPosition(Vector3(0, 0, 20));
    MeshRenderer* moved = AddBox(oldParent, grey, Vector3(0, 0, 1), true);
    AddBox(oldParent, grey, Vector3(0, 0, 2), true);
    RecordingDevice first;
    world().Render(first, 100, 100);
    // Both boxes are filed under the old parent at this point, so the move below has to take one
    // out of a batch that has already been drawn.
    ASSERT_EQ(world().staticBatchCount(), 1u);

    // The move must come before the Destroy, or the box would go with its old parent. Passing true
    // keeps its world place: under a parent at z 20 it stays at z 1.
    moved->transform().SetParent(&newParent->transform(), true);
    scene.Destroy(oldParent);
    scene.Step(0.02);
    RecordingDevice d;
    world().Render(d, 100, 100);

    // The old parent's batch is gone; the rescued box is drawn at its place, filed anew.
    ASSERT_EQ(d.draws.size(), 1u);
    EXPECT_EQ(d.draws[0].mesh->triangleCount(), 12u);
    EXPECT_EQ(world().staticBatchCount(), 1u);
    // A batch's vertices need not be in world space, so neither the model matrix nor the mesh
    // bounds alone gives the place. The centre of the bounds put through the matrix does.
    const Vector3 at = Vector3(d.draws[0].model * Vector4(d.draws[0].mesh->bounds().center(), 1));
    EXPECT_NEAR(at.z, 1.0f, 1e-4f);
}

TEST_F(RenderWorldTest, ACameraWaitingForALayerDrawsBetweenItsCanvasAndTheNextOne) {
    AddCamera();
    Camera* page = AddCamera();
    page->drawAfterLayer = 7;
    page->hasScissor = true;
    page->scissor = Vector4(1, 2, 3, 4);
    Camera* late = AddCamera();
    late->drawAfterLayer = 42;  // its canvas drew nothing this frame
    DrawList2D list;
    for (std::uint64_t layer : {7u, 7u, 9u}) {
        DrawBatch2D batch;
        batch.vertices.resize(3);
        batch.layer = layer;
        // The && binds before the ?:, so just the first batch has no image. The two batches of
        // layer 7 thus differ in image but belong to one canvas, and the overlay must be split by
        // layer.
        batch.image = layer == 7 && list.batches.empty() ? nullptr : &picture;
        list.batches.push_back(batch);
    }
    world().DrawOverlay(list);
    RecordingDevice d;
    world().Render(d, 10, 10);
    // World camera; the overlay up to the page's canvas; the page's camera in its scissor; the
    // rest of the overlay; the camera whose canvas drew nothing.
    const std::vector<std::string> expected = {"pass",    "pass", "overlay 7 7", "pass",
                                               "scissor", "pass", "overlay 9",   "pass"};
    // Each camera opens a pass and so does each piece of overlay, which makes five passes for
    // three cameras and two pieces. The scissor follows the page camera's own pass.
    EXPECT_EQ(d.events, expected);
    ASSERT_EQ(d.scissors.size(), 1u);
    EXPECT_EQ(d.scissors[0], Vector4(1, 2, 3, 4));
    // The camera whose layer never turned up is counted as well: it is drawn last, not skipped.
    EXPECT_EQ(world().stats().cameras, 3);
    // The cameras have no meshes to draw, so these are the three overlay batches.
    EXPECT_EQ(world().stats().drawCalls, 3);
}

TEST_F(RenderWorldTest, AFrameSteppedWithoutARenderLeavesNoOverlayBehind) {
    DrawList2D list;
    DrawBatch2D batch;
    batch.vertices.resize(3);
    list.batches.push_back(batch);
    for (int frame = 0; frame < 5; ++frame) {
        // Stepping drops lists that were queued but never rendered. Without that, the five frames
        // and the extra list below would leave 6 overlays instead of 2, and a program that steps
        // without drawing would pile them up.
        scene.Step(1.0 / 60);  // each frame's UI queues its list once the frame ends
        world().DrawOverlay(list);
    }
    world().DrawOverlay(list);  // a second list of the same frame is kept with the first
    RecordingDevice d;
    world().Render(d, 10, 10);
    EXPECT_EQ(d.overlays.size(), 2u) << "only the last frame's lists";
}

TEST(MeshRendererFarMesh, IsDrawnOnlyPastItsDistanceAhead) {
    auto box = std::make_shared<Mesh>(Meshes::Box(Vector3(1), Color()));
    auto grey = Material::Create("Lit", Color(0.5f, 0.5f, 0.5f));
    // The same shape as the box but a separate mesh, so the address of the drawn mesh tells which
    // of the two was chosen.
    auto plain = std::make_shared<Mesh>(Meshes::Box(Vector3(1), Color()));
    struct Case {
        float z;            // the object's place; the camera looks along +z from -10
        float farDistance;  // 0 turns the far mesh off
        bool drawsFar;
    };
    // The distance ahead is z + 10, so z 1 gives 11 and z -1 gives 9, one on each side of the
    // limit of 10.
    const Case cases[] = {
        {-5, 10, false},  // 5 ahead
        {5, 10, true},    // 15 ahead
        {40, 0, false},   // off at any distance
        {1, 10, true},    // just past the distance
        {-1, 10, false},  // just short of it
    };
    for (const Case& c : cases) {
        // A scene for each case, so that exactly one camera and one object are in play.
        Scene local;
        GameObject* cam = local.CreateGameObject("camera");
        cam->transform().SetPosition(Vector3(0, 0, -10));
        cam->AddComponent<Camera>()->clearFlags = CameraClear::SolidColor;
        GameObject* o = local.CreateGameObject("coin");
        o->transform().SetPosition(Vector3(0, 0, c.z));
        auto* r = o->AddComponent<MeshRenderer>(box, grey);
        r->farMesh = plain;
        r->farDistance = c.farDistance;
        RecordingDevice d;
        local.Service<RenderWorld>().Render(d, 100, 100);
        // The far mesh takes the place of the near one; drawing both would make two draws.
        ASSERT_EQ(d.draws.size(), 1u) << "z " << c.z;
        // The camera is level with the box, in front of it: that octant's view is drawn.
        const int octant = Mesh::Octant(Vector3(0, 0, -10 - c.z));
        // Addresses can be compared because SeenFrom returns a reference to the mesh it keeps for
        // that octant, the same one the renderer draws.
        EXPECT_EQ(d.draws[0].mesh, &(c.drawsFar ? plain : box)->SeenFrom(octant)) << "z " << c.z;
    }
}

// A closed mesh drawn with back faces culled leaves out what is turned away from the camera's
// octant of it; drawn with both sides, or mirrored (which turns its faces over), it is whole.
TEST(MeshRendererSides, FacesTurnedAwayAreLeftOutOnlyWhereCullingWouldDropThem) {
    auto coin = std::make_shared<Mesh>(Meshes::Cylinder(0.45f, 0.1f, 12, Color()));
    // Directions from the coin to the camera. Just the signs matter for an octant, so (0, 1, -1)
    // stands for the camera at (0, 3, -10).
    const Mesh* aboveAhead = &coin->SeenFrom(Mesh::Octant(Vector3(0, 1, -1)));
    const Mesh* belowAhead = &coin->SeenFrom(Mesh::Octant(Vector3(0, -1, -1)));
    struct Case {
        const char* shader;
        float cameraY;
        Vector3 scale;
        float turn;  // degrees about y
        // Null means the expected view depends on the turn and is worked out in the loop.
        const Mesh* drawn;
    };
    // Scaling mirrors when the product of its factors is negative: (2, 0.5, 3) gives 3 and keeps
    // the culled view, while (1, -1, 1) gives -1 and needs the whole mesh.
    const Case cases[] = {
        {"Lit", 3, Vector3(1), 0, aboveAhead},
        {"Lit", -3, Vector3(1), 0, belowAhead},
        {"Lit", 3, Vector3(2, 0.5f, 3), 0, aboveAhead},
        {"Lit", 3, Vector3(1), 170, nullptr},           // the camera's octant turns with the coin
        {"Lit", -3, Vector3(1, -1, 1), 0, coin.get()},  // mirrored
        {"Lit", 3, Vector3(-1, 1, 1), 0, coin.get()},   // mirrored
        {"Unlit", 3, Vector3(1), 0, aboveAhead},
        {"Transparent", 3, Vector3(1), 0, coin.get()},  // both sides drawn
    };
    // If the views were the whole mesh, or the same for both heights, the cases would pass without
    // telling anything apart.
    ASSERT_NE(aboveAhead, coin.get());
    ASSERT_NE(aboveAhead, belowAhead);
    for (const Case& c : cases) {
        Scene local;
        GameObject* cam = local.CreateGameObject("camera");
        cam->transform().SetPosition(Vector3(0, c.cameraY, -10));
        cam->AddComponent<Camera>()->clearFlags = CameraClear::SolidColor;
        GameObject* o = local.CreateGameObject("coin");
        o->transform().SetLocalScale(c.scale);
        o->transform().SetEulerAngles(Vector3(0, c.turn, 0));
        o->AddComponent<MeshRenderer>(coin, Material::Create(c.shader, Color()));
        const Mesh* drawn = c.drawn;
        if (!drawn) {
            // The coin is at the origin, so the camera's position is also its offset from the
            // coin. Undoing the rotation brings it into the coin's own space; at 170 degrees z
            // goes from -10 to about +9.8. Scale can be left out because it is 1 in this case.
            const Vector3 local =
                glm::inverse(o->transform().rotation()) * Vector3(0, c.cameraY, -10);
            drawn = &coin->SeenFrom(Mesh::Octant(local));
            // Guards the case itself: a turn too small to change the octant would expect the same
            // view as no turn at all.
            ASSERT_NE(drawn, aboveAhead) << "the turn leaves the camera in the same octant";
        }
        RecordingDevice d;
        local.Service<RenderWorld>().Render(d, 100, 100);
        ASSERT_EQ(d.draws.size(), 1u) << c.shader << " " << c.cameraY;
        EXPECT_EQ(d.draws[0].mesh, drawn) << c.shader << " camera at " << c.cameraY << " scale "
                                          << c.scale.x << "," << c.scale.y << " turn " << c.turn;
    }
}
