/*
 * Fills the mystery box page with counters, texts and a small 3D stage seen through a window, and
 * hands the parts to the PageOpenMysteryBox component on the container's main camera. Box, aura,
 * confetti and rewards are prefabs, each a name with a function that builds the object on a given
 * root, so their meshes are made only when that function runs. The reward holder is built at once.
 * Box, aura and holder share one animator layout, which goes from "Idle" to "Open" on the trigger
 * "TriOpen". Stage objects go on the page layer and are placed from one common origin.
 */
#include <memory>
#include <string>

#include "content/track/SegmentKit.h"
#include "content/track/TrackAssets.h"
#include "content/ui/IconArt.h"
#include "content/ui/PageKit.h"
#include "content/ui/PageStage.h"
#include "content/ui/ResultPages.h"
#include "content/ui/UiKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ItemBonusInformation.h"
#include "game/progression/PageOpenMysteryBox.h"
#include "game/run/hero/DestroyParticle.h"
#include "game/run/hero/RotateZModels.h"
#include "game/state/Modules.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color kBoxGround{0.16f, 0.08f, 0.28f, 0.97f};
const Color kBoxBody{0.55f, 0.25f, 0.85f};
const Color kBoxGold{1, 0.8f, 0.2f};
const Color kCoinGold{1, 0.8f, 0.15f};

int PageLayer() {
    return engine::LayerMask::NameToLayer("TKW-Page");
}

// Every object of a page's stage is on the page layer.
GameObject* Part(GameObject& parent, const char* name, Vector3 at) {
    GameObject* o = AddChild(parent, name, at);
    o->SetLayer(PageLayer());
    return o;
}

// The calls in this code pass white as the tint and put the real colours into the mesh boxes and
// cylinders.
void Model(GameObject& o, const MeshKit& kit, const Color& tint) {
    AddRenderer(o, kit.Build(), GlowMaterial(tint), false);
}

// Idle loops; whether Open does is up to the caller, and only the aura asks for it. No transition
// leads back to Idle, so an object that has opened stays in Open until it is replaced or its
// animator is reset.
engine::ControllerRef Controller(engine::ClipRef idle, engine::ClipRef open, bool loopOpen) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Idle", std::move(idle), 1, true)
        .AddState("Open", std::move(open), 1, loopOpen)
        .SetDefaultState("Idle")
        .AddAnyStateTransition("Open", "TriOpen");
    return c;
}

// The closed box bobs; "TriOpen" throws its lid up and shrinks it away.
void BuildBox(GameObject& root, Vector3 stage) {
    // The root comes from the prefab and not from Part, so its layer has to be set here; the other
    // builders do the same.
    root.SetLayer(PageLayer());
    root.transform().SetLocalPosition(stage + Vector3(0, 0.5f, 0));
    MeshKit body;
    body.Box(Vector3(0, 0, 0), Vector3(1.3f, 1.0f, 1.3f), kBoxBody);
    // The gold bands are 0.02 larger than the body where they wrap it, so they stand out 0.01 on
    // each side. With equal sizes the faces would coincide and flicker.
    body.Box(Vector3(0, 0, 0), Vector3(0.28f, 1.02f, 1.32f), kBoxGold);
    body.Box(Vector3(0, 0, 0), Vector3(1.32f, 1.02f, 0.28f), kBoxGold);
    GameObject* base = Part(root, "Body", Vector3(0));
    Model(*base, body, Color(1, 1, 1));
    MeshKit lid;
    lid.Box(Vector3(0, 0, 0), Vector3(1.45f, 0.3f, 1.45f), Shade(kBoxBody, 0.15f));
    lid.Box(Vector3(0, 0.02f, 0), Vector3(0.3f, 0.32f, 1.47f), kBoxGold);
    lid.Box(Vector3(0, 0.25f, 0), Vector3(0.5f, 0.25f, 0.18f), kBoxGold);
    // The body's top is at 0.5 and the lid is 0.3 thick, so at 0.62 its underside is at 0.47,
    // slightly sunk into the body with no gap showing.
    GameObject* top = Part(root, "Lid", Vector3(0, 0.62f, 0));
    Model(*top, lid, Color(1, 1, 1));

    // Each idle track ends on the value it starts with (-20 degrees, scale 1), so the loop has no
    // visible jump.
    auto idle = std::make_shared<engine::AnimationClip>("BoxIdle");
    idle->Rotation("")
        .Key(0, Vector3(0, -20, 0))
        .Key(1.2f, Vector3(0, 20, 0))
        .Key(2.4f, Vector3(0, -20, 0));
    idle->Scale("")
        .Key(0, Vector3(1))
        .Key(0.6f, Vector3(1.05f, 0.95f, 1.05f))
        .Key(1.2f, Vector3(1));
    auto open = std::make_shared<engine::AnimationClip>("BoxOpen");
    // The track finds its target by name, so "Lid" must match the child made above, and the first
    // key must repeat that child's position or the lid would jump when the clip starts. The lid
    // finishes its flight at 0.35 s, just before the whole box has shrunk to 0.2 at 0.4 s.
    open->Position("Lid").Key(0, Vector3(0, 0.62f, 0)).Key(0.35f, Vector3(0.4f, 2.6f, 0.3f));
    open->Rotation("Lid").Key(0, Vector3(0)).Key(0.35f, Vector3(40, 0, 70));
    open->Scale("")
        .Key(0, Vector3(1))
        .Key(0.12f, Vector3(1.2f, 0.8f, 1.2f))
        .Key(0.4f, Vector3(0.2f));
    root.AddComponent<engine::Animator>()->SetController(Controller(idle, open, false));
}

// Rays of light behind the box, turning slowly; "TriOpen" makes them flare.
void BuildAura(GameObject& root, Vector3 stage) {
    root.SetLayer(PageLayer());
    // The camera looks from negative z, so +1.2 puts the aura behind the box.
    root.transform().SetLocalPosition(stage + Vector3(0, 0.9f, 1.2f));
    GameObject* spin = Part(root, "Rays", Vector3(0));
    // Each ray is a bar through the centre and shows two ends. Eight bars at steps of 22.5
    // degrees, from 0 to 157.5, therefore give sixteen evenly spaced ends. A different count needs
    // a step of 180 divided by that count.
    for (int k = 0; k < 8; ++k) {
        GameObject* ray = Part(*spin, "Ray", Vector3(0));
        ray->transform().SetLocalEulerAngles(Vector3(0, 0, 22.5f * static_cast<float>(k)));
        MeshKit kit;
        kit.Box(Vector3(0), Vector3(0.16f, 2.2f, 0.02f),
                k % 2 ? Color(0.95f, 0.7f, 0.25f) : Color(0.72f, 0.45f, 0.92f));
        Model(*ray, kit, Color(1, 1, 1));
    }
    MeshKit disc;
    disc.Cylinder(Vector3(0), 0.55f, 0.03f, 20, Color(1, 0.85f, 0.45f));
    // The disc is 0.05 further from the camera than the rays, which are only 0.02 thick, so the
    // bars pass in front of it.
    GameObject* core = Part(root, "Core", Vector3(0, 0, 0.05f));
    core->transform().SetLocalEulerAngles(Vector3(-90, 0, 0));
    Model(*core, disc, Color(1, 1, 1));

    auto idle = std::make_shared<engine::AnimationClip>("AuraIdle");
    // Half a turn is enough for a seamless loop: every bar turned by 180 degrees lies on itself
    // again, colour included. The open clip makes a full turn in 6 s, 60 degrees a second against
    // 22.5 here.
    idle->Rotation("Rays").Key(0, Vector3(0)).Key(4, Vector3(0, 0, 90)).Key(8, Vector3(0, 0, 180));
    idle->Scale("").Key(0, Vector3(0.8f)).Key(4, Vector3(0.9f)).Key(8, Vector3(0.8f));
    auto open = std::make_shared<engine::AnimationClip>("AuraOpen");
    open->Rotation("Rays").Key(0, Vector3(0)).Key(3, Vector3(0, 0, 180)).Key(6, Vector3(0, 0, 360));
    open->Scale("")
        .Key(0, Vector3(0.4f))
        .Key(0.3f, Vector3(1.5f))
        .Key(0.6f, Vector3(1.25f))
        .Key(6, Vector3(1.25f));
    root.AddComponent<engine::Animator>()->SetController(Controller(idle, open, true));
}

// Paper of three colours bursting out of the box and falling.
void BuildConfetti(GameObject& root, Vector3 stage) {
    root.SetLayer(PageLayer());
    root.transform().SetLocalPosition(stage + Vector3(0, 0.9f, -0.3f));
    const Color colours[] = {{1, 0.3f, 0.4f}, {0.3f, 0.9f, 1}, {1, 0.9f, 0.3f}, {0.5f, 1, 0.4f}};
    std::uint32_t seed = 41;
    // One particle system per colour, because each takes a single start colour. Four systems with
    // a burst of 30 give 120 pieces.
    for (const Color& colour : colours) {
        GameObject* o = Part(root, "Confetti", Vector3(0));
        auto* paper = o->AddComponent<engine::ParticleSystem>();
        paper->looping = false;
        paper->duration = 0.2f;
        // With no steady emission, all the pieces come from the burst at time 0.
        paper->emissionRate = 0;
        paper->bursts = {{0, 30}};
        paper->startColor = colour;
        paper->startSpeed = 5.5f;
        paper->startSize = 0.14f;
        paper->startLifetime = 1.8f;
        paper->gravityModifier = 0.35f;
        paper->shape = engine::ParticleShape::Sphere;
        paper->shapeRadius = 0.4f;
        // White leaves the start colour as it is and only alpha changes: a piece stays opaque for
        // 80% of its 1.8 s, about 1.44 s, then fades out.
        paper->colorOverLifetime = {
            {0, Color(1, 1, 1, 1)}, {0.8f, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
        // Seeds run from 41 to 44. With one shared seed the four colours would fly along the same
        // paths.
        paper->randomSeed = seed++;
    }
    // 2.2 is longer than the 1.8 s a piece lives, even with the 0.2 s duration added.
    root.AddComponent<game::DestroyParticle>()->timeMore = 2.2f;
}

// The kind is the same number that RewardPrefab stores as codeItem, so the cases and the reward
// list must change together. Any kind outside 0 to 3 gets the badge.
MeshKit RewardMesh(int kind) {
    MeshKit kit;
    switch (kind) {
        case 0:  // a stack of coins
            // Each coin is 0.25 further right and 0.18 higher than the last: x runs -0.25, 0, 0.25
            // and y runs -0.3, -0.12, 0.06. The middle one is shaded to set it apart.
            for (int i = 0; i < 3; ++i)
                kit.Cylinder(Vector3(0.25f * static_cast<float>(i - 1),
                                     -0.3f + 0.18f * static_cast<float>(i), 0),
                             0.42f, 0.14f, 16, i % 2 ? Shade(kCoinGold, -0.15f) : kCoinGold);
            break;
        case 1:  // a key
            kit.Cylinder(Vector3(0, 0.35f, 0), 0.32f, 0.14f, 14, kCoinGold);
            kit.Box(Vector3(0, -0.2f, 0.07f), Vector3(0.16f, 0.9f, 0.14f), kCoinGold);
            kit.Box(Vector3(0.16f, -0.5f, 0.07f), Vector3(0.2f, 0.12f, 0.14f),
                    Shade(kCoinGold, -0.2f));
            break;
        case 2:  // a hoverboard
            kit.Box(Vector3(0), Vector3(0.5f, 1.6f, 0.12f), Color(0.3f, 0.75f, 1));
            kit.Box(Vector3(0, 0, -0.03f), Vector3(0.2f, 1.4f, 0.1f), Color(1, 0.45f, 0.3f));
            break;
        case 3:  // a head-start rocket
            // The body starts at -0.6 and is 1.0 long, so the white nose starts at 0.4, exactly
            // where the body ends.
            kit.Cylinder(Vector3(0, -0.6f, 0), 0.28f, 1.0f, 14, Color(0.95f, 0.3f, 0.25f));
            kit.Cylinder(Vector3(0, 0.4f, 0), 0.16f, 0.3f, 10, Color(1, 1, 1));
            kit.Box(Vector3(0, -0.55f, 0), Vector3(0.9f, 0.3f, 0.08f), Color(1, 0.8f, 0.2f));
            break;
        default:  // a score booster badge
            kit.Box(Vector3(0), Vector3(0.9f, 0.9f, 0.2f), Color(0.65f, 0.35f, 0.95f));
            kit.Box(Vector3(0, 0, -0.06f), Vector3(0.6f, 0.14f, 0.14f), Color(1, 1, 1));
            kit.Box(Vector3(0, 0, -0.06f), Vector3(0.14f, 0.6f, 0.14f), Color(1, 1, 1));
            break;
    }
    return kit;
}

// The builder function outlives this call and so captures its arguments by value. The range holds
// the smallest and largest amount as x and y; kind 2 gives a prefab named "ItemBonus2".
engine::Prefab RewardPrefab(int kind, int indexInfo, Vector2 range) {
    return {"ItemBonus" + std::to_string(kind), [kind, indexInfo, range](GameObject& root) {
                root.SetLayer(PageLayer());
                auto* info = root.AddComponent<game::ItemBonusInformation>();
                info->codeItem = kind;
                info->indexInfo = indexInfo;
                info->valueItem = range;
                GameObject* model = Part(root, "Model", Vector3(0));
                Model(*model, RewardMesh(kind), Color(1, 1, 1));
                auto* spin = model->AddComponent<game::RotateZModels>();
                spin->speedRotate = 90;
                spin->startStatus = true;
                model->transform().SetLocalEulerAngles(Vector3(-90, 0, 0));
                // Repeats the angle set on the transform just above; change both together.
                spin->originAngle = Vector3(-90, 0, 0);
            }};
}

// The reward pops out of the box: grows past full size with a turn, then settles.
void EquipRewardHolder(GameObject& holder) {
    auto idle = std::make_shared<engine::AnimationClip>("RewardHidden");
    idle->Scale("").Key(0, Vector3(0.01f)).Key(1, Vector3(0.01f));
    auto open = std::make_shared<engine::AnimationClip>("RewardShow");
    open->Scale("").Key(0, Vector3(0.1f)).Key(0.3f, Vector3(1.0f)).Key(0.5f, Vector3(0.8f));
    open->Position("")
        .Key(0, holder.transform().localPosition() - Vector3(0, 0.5f, 0))
        .Key(0.3f, holder.transform().localPosition() + Vector3(0, 0.2f, 0))
        .Key(0.5f, holder.transform().localPosition());
    holder.AddComponent<engine::Animator>()->SetController(Controller(idle, open, false));
}

}  // namespace

void BuildMysteryBoxPage(GameObject& container) {
    // The page component sits on the camera child, not on the container. Without it the function
    // returns before creating anything.
    GameObject* camera = game::Modules::GetChildObject(&container, "MainCamera");
    auto* page = camera ? camera->GetComponent<game::PageOpenMysteryBox>() : nullptr;
    if (!page)
        return;
    GameObject* ground = ui::Fill(&container, "Ground");
    ground->AddComponent<engine::Image>()->SetColor(kBoxGround);
    // Pills 140 wide at steps of 160 leave gaps of 20.
    page->textCoin = ui::CounterPill(&container, "CounterCoin", {-160, 368}, 140, IconArt::Coin());
    page->textKey = ui::CounterPill(&container, "CounterKey", {0, 368}, 140, IconArt::Key());
    page->textBox = ui::CounterPill(&container, "CounterBox", {160, 368}, 140, IconArt::Star());

    page->textTitleItem =
        ui::Label(&container, "TextTitleItem", {0, -170}, {460, 56}, 34, ui::kGold);
    page->textNoteItem = ui::Label(&container, "TextNoteItem", {0, -232}, {420, 70}, 20, ui::kInk);
    page->textNoteItem->SetWrap(true);
    page->textStatus = ui::Label(&container, "TextStatus", {0, -326}, {440, 46}, 30, ui::kInk);

    // The prefabs, the holder and the camera all use this one origin. It is captured by value
    // because the builders run after this function has returned.
    const Vector3 stage = PageStageOrigin(3);
    page->mysteryBox = {"MysteryBox", [stage](GameObject& root) { BuildBox(root, stage); }};
    page->effectAura = {"EffectAura", [stage](GameObject& root) { BuildAura(root, stage); }};
    page->effectExplosion = {"EffectConfetti",
                             [stage](GameObject& root) { BuildConfetti(root, stage); }};
    // The height of 1.0 is level with the top of the box body, whose centre is at 0.5 and whose
    // half height is 0.5, so the reward seems to come out of the opening.
    GameObject* holder = Part(container, "ContainItemBonus", stage + Vector3(0, 1.0f, -0.4f));
    EquipRewardHolder(*holder);
    page->containItemBonus = holder;
    // Coins 100–2000, keys 1–3, boards 1–3, head starts 1–2, boosters 1–2.
    page->listItemBonus = {RewardPrefab(0, 0, {100, 2000}), RewardPrefab(1, 1, {1, 3}),
                           RewardPrefab(2, 2, {1, 3}), RewardPrefab(3, 3, {1, 2}),
                           RewardPrefab(4, 4, {1, 2})};

    // Covers y from -80 to 320, between the counters at 368 and the title, whose top edge is at
    // -142.
    GameObject* window = ui::Widget(&container, "StageWindow", {0, 120}, {480, 400});
    // Aimed below the box so that it stands in the middle of its window, above the texts.
    PageStageCamera(container, stage + Vector3(0, 1.4f, -8), stage + Vector3(0, -0.35f, 0),
                    window->GetComponent<engine::RectTransform>());
    ui::TapAnywhere(container, ui::On(*page, &game::PageOpenMysteryBox::TapScene),
                    "PageOpenMysteryBox.TapScene");
}

}  // namespace content
