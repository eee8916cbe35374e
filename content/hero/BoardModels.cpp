/*
 * Turns a catalogue row into a board template. The row's code picks a trim function, which lays
 * coloured boxes into a MeshKit at the row's length and width in world units. The finished mesh is
 * kept per code, so later requests for that code share it. The template's builder asks for the
 * mesh only when it runs on a root object, then adds the shared material, the game components and
 * the placement records for the hero bodies.
 */
#include "content/hero/BoardModels.h"

#include <functional>
#include <map>
#include <string>

#include "content/hero/BodyTable.h"
#include "content/track/ItemModels.h"
#include "content/track/SegmentKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/progression/SkisController.h"
#include "game/run/hero/MagnetController.h"
#include "game/state/ItemAddHero.h"
#include "game/state/GameTypes.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector3;

// Centimetres of the description to world units: a 75 cm board is as long as the hero's stride.
constexpr float kLengthUnit = 0.024f;
// Widths use a larger factor than lengths, so boards come out broader than true scale: 75 by 20
// gives 1.8 by 0.56 units, where the length factor would give 0.48.
constexpr float kWidthUnit = 0.028f;
// Deck thickness. The deck is centred on y = 0, so its top is at 0.05; a decal 0.01 thick at kDeck
// * 0.55 fills 0.05 to 0.06 and lies flush on it.
constexpr float kDeck = 0.1f;

const Color kGold{0.98f, 0.76f, 0.2f};
const Color kDark{0.15f, 0.15f, 0.18f};

/// A board's outline: length l and width w in world units, deck centred at the origin, nose +z.
using Trim = std::function<void(MeshKit& kit, float l, float w)>;

// The middle box covers -0.42 to 0.42 of the length and each narrower end box the remaining 0.08,
// so the three meet without a gap and add up to exactly l.
void Deck(MeshKit& kit, float l, float w, const Color& color) {
    kit.Box(Vector3(0, 0, 0), Vector3(w, kDeck, l * 0.84f), color);
    // Rounded-off nose and tail.
    kit.Box(Vector3(0, 0, l * 0.46f), Vector3(w * 0.7f, kDeck, l * 0.08f), color);
    kit.Box(Vector3(0, 0, -l * 0.46f), Vector3(w * 0.7f, kDeck, l * 0.08f), color);
}

// Built on the first call and kept. The "001" entry must stay, because BoardMesh falls back to it
// with at(), which throws when the key is missing.
const std::map<std::string, Trim>& Trims() {
    static const std::map<std::string, Trim> trims = {
        // Tourister 2000: a blue travel deck with stickers.
        {"001",
         [](MeshKit& kit, float l, float w) {
             Deck(kit, l, w, Color(0.2f, 0.45f, 0.85f));
             const Color stickers[] = {{0.98f, 0.85f, 0.2f}, {0.9f, 0.3f, 0.3f},
                                       {0.3f, 0.8f, 0.4f}, {0.95f, 0.95f, 0.95f}};
             for (int i = 0; i < 4; ++i) {
                 // The stickers step from -0.3 to 0.3 of the length and alternate sides. Each
                 // spans 0.025w to 0.375w from the centre line, so neighbours do not touch and
                 // none reaches the edge.
                 const float z = l * (-0.3f + 0.2f * static_cast<float>(i));
                 const float x = (i % 2 ? 0.2f : -0.2f) * w;
                 kit.Box(Vector3(x, kDeck * 0.55f, z), Vector3(w * 0.35f, 0.01f, l * 0.12f),
                         stickers[i]);
             }
         }},
        // Outspace SL: fins at the tail and a glowing strip.
        {"002",
         [](MeshKit& kit, float l, float w) {
             Deck(kit, l, w, Color(0.18f, 0.18f, 0.3f));
             // Twice as thick as a sticker at the same height, so the strip sinks slightly into
             // the deck and stands 0.015 above it.
             kit.Box(Vector3(0, kDeck * 0.55f, 0), Vector3(w * 0.2f, 0.02f, l * 0.9f),
                     Color(0.3f, 1.0f, 0.95f));
             // The fins start at y = 0.04, just below the deck's top, so no gap shows at their
             // foot.
             kit.Box(Vector3(-w * 0.4f, 0.15f, -l * 0.4f), Vector3(0.04f, 0.22f, l * 0.16f),
                     Color(0.6f, 0.6f, 0.75f));
             kit.Box(Vector3(w * 0.4f, 0.15f, -l * 0.4f), Vector3(0.04f, 0.22f, l * 0.16f),
                     Color(0.6f, 0.6f, 0.75f));
         }},
        // Splitex G Force: two narrow decks side by side.
        {"003",
         [](MeshKit& kit, float l, float w) {
             const Color deck{0.95f, 0.45f, 0.1f};
             // Each half runs from 0.07w to 0.49w, which leaves a slot of 0.14w between them. The
             // two dark ties are 0.2w wide, so they bite into both halves, and they stay below the
             // top surface.
             kit.Box(Vector3(-w * 0.28f, 0, 0), Vector3(w * 0.42f, kDeck, l), deck);
             kit.Box(Vector3(w * 0.28f, 0, 0), Vector3(w * 0.42f, kDeck, l), deck);
             kit.Box(Vector3(0, -0.02f, l * 0.3f), Vector3(w * 0.2f, 0.05f, 0.1f), kDark);
             kit.Box(Vector3(0, -0.02f, -l * 0.3f), Vector3(w * 0.2f, 0.05f, 0.1f), kDark);
         }},
        // Speedster: tapered towards the nose, flames along it.
        {"004",
         [](MeshKit& kit, float l, float w) {
             const Color deck{0.1f, 0.1f, 0.12f};
             // Five slices of 0.2l cover the whole length. Their width falls evenly from w at the
             // tail through 0.775w in the middle to 0.55w at the nose.
             for (int i = 0; i < 5; ++i) {
                 const float t = static_cast<float>(i) / 4.0f;
                 kit.Box(Vector3(0, 0, l * (-0.4f + 0.2f * static_cast<float>(i))),
                         Vector3(w * (1.0f - 0.45f * t), kDeck, l * 0.2f), deck);
             }
             kit.Box(Vector3(0, kDeck * 0.55f, -l * 0.2f), Vector3(w * 0.7f, 0.01f, l * 0.3f),
                     Color(0.98f, 0.5f, 0.1f));
             // Lies 0.005 higher than the orange flame. The two overlap along the board, and tops
             // at equal height would flicker against each other.
             kit.Box(Vector3(0, kDeck * 0.6f, -l * 0.12f), Vector3(w * 0.4f, 0.01f, l * 0.3f),
                     Color(0.98f, 0.85f, 0.2f));
         }},
        // Impedus Magnus: heavy rails along both edges.
        {"005",
         [](MeshKit& kit, float l, float w) {
             Deck(kit, l, w, Color(0.45f, 0.47f, 0.5f));
             // Centred on the deck's edge, so half of each rail hangs outside and the board is 0.1
             // wider than w. The rail's underside is level with the deck's.
             kit.Box(Vector3(-w * 0.5f, 0.03f, 0), Vector3(0.1f, 0.16f, l * 0.95f), kDark);
             kit.Box(Vector3(w * 0.5f, 0.03f, 0), Vector3(0.1f, 0.16f, l * 0.95f), kDark);
         }},
        // Hunny Bunny: pink, with ears at the nose.
        {"006",
         [](MeshKit& kit, float l, float w) {
             const Color pink{0.98f, 0.55f, 0.75f};
             Deck(kit, l, w, pink);
             kit.Box(Vector3(-w * 0.22f, 0.2f, l * 0.44f), Vector3(0.1f, 0.34f, 0.05f), pink);
             kit.Box(Vector3(w * 0.22f, 0.2f, l * 0.44f), Vector3(0.1f, 0.34f, 0.05f), pink);
             // As thick as the pink ear but shifted 0.005l towards the nose, so the light inner
             // ear shows only from the front.
             kit.Box(Vector3(-w * 0.22f, 0.2f, l * 0.445f), Vector3(0.05f, 0.26f, 0.05f),
                     Color(1, 0.85f, 0.9f));
             kit.Box(Vector3(w * 0.22f, 0.2f, l * 0.445f), Vector3(0.05f, 0.26f, 0.05f),
                     Color(1, 0.85f, 0.9f));
         }},
        // Rock Guitar: a guitar body at the tail, the neck and headstock to the nose.
        {"007",
         [](MeshKit& kit, float l, float w) {
             const Color body{0.75f, 0.12f, 0.12f};
             // The parts overlap lengthwise: the body ends at 0.03l where the neck has begun at 0,
             // and the headstock starts at 0.39l before the neck ends at 0.4l.
             kit.Box(Vector3(0, 0, -l * 0.22f), Vector3(w, kDeck, l * 0.5f), body);
             kit.Box(Vector3(0, 0, l * 0.2f), Vector3(w * 0.3f, kDeck, l * 0.4f),
                     Color(0.45f, 0.28f, 0.12f));
             kit.Box(Vector3(0, 0, l * 0.45f), Vector3(w * 0.5f, kDeck, l * 0.12f), kDark);
             kit.Box(Vector3(0, kDeck * 0.55f, -l * 0.2f), Vector3(w * 0.3f, 0.01f, 0.08f),
                     kDark);
         }},
        // Gold Wings of Horus: gold wings swept out from the sides.
        {"008",
         [](MeshKit& kit, float l, float w) {
             Deck(kit, l, w, Color(0.95f, 0.92f, 0.85f));
             // Each wing starts at the deck's edge, 0.5w, and ends at w, so this board spans twice
             // its row's width.
             kit.Box(Vector3(-w * 0.75f, 0.02f, -l * 0.05f), Vector3(w * 0.5f, 0.05f, l * 0.35f),
                     kGold);
             kit.Box(Vector3(w * 0.75f, 0.02f, -l * 0.05f), Vector3(w * 0.5f, 0.05f, l * 0.35f),
                     kGold);
             kit.Box(Vector3(0, kDeck * 0.55f, 0), Vector3(w * 0.25f, 0.01f, l * 0.6f), kGold);
         }},
        // Kareta: a wide wooden cart deck with planks and wheels.
        {"009",
         [](MeshKit& kit, float l, float w) {
             for (int i = 0; i < 4; ++i) {
                 // Planks are 0.24l long on a spacing of 0.25l, which leaves thin gaps between
                 // them.
                 const float z = l * (-0.375f + 0.25f * static_cast<float>(i));
                 const Color plank = i % 2 ? Color(0.6f, 0.4f, 0.2f) : Color(0.68f, 0.47f, 0.25f);
                 kit.Box(Vector3(0, 0, z), Vector3(w, kDeck, l * 0.24f), plank);
             }
             for (const float x : {-w * 0.45f, w * 0.45f})
                 for (const float z : {-l * 0.35f, l * 0.35f})
                     kit.Box(Vector3(x, -0.1f, z), Vector3(0.08f, 0.18f, 0.18f), kDark);
         }},
        // Turbo GX Sport: twin turbines at the tail.
        {"010",
         [](MeshKit& kit, float l, float w) {
             // The deck takes only 0.7 of the width, so its edges lie at 0.35w, exactly where the
             // turbines are centred.
             Deck(kit, l, w * 0.7f, Color(0.1f, 0.55f, 0.3f));
             for (const float x : {-w * 0.35f, w * 0.35f}) {
                 kit.Box(Vector3(x, 0.06f, -l * 0.3f), Vector3(0.22f, 0.22f, l * 0.35f),
                         Color(0.7f, 0.72f, 0.75f));
                 // The turbine ends at -0.475l; the glow sits just past that so that it shows
                 // behind the turbine.
                 kit.Box(Vector3(x, 0.06f, -l * 0.48f), Vector3(0.16f, 0.16f, 0.03f),
                         Color(1.0f, 0.55f, 0.15f));
             }
         }},
    };
    return trims;
}

}  // namespace

// The code alone is the key: the first row seen with a code fixes the shape, and a later row with
// the same code but other measures gets that same mesh.
std::shared_ptr<engine::Mesh> BoardMesh(const BoardRow& row) {
    static std::map<std::string, std::shared_ptr<engine::Mesh>> built;
    // The lookup inserts an empty pointer for a new code, and the reference lets the assignment
    // below fill that slot.
    std::shared_ptr<engine::Mesh>& mesh = built[row.code];
    if (!mesh) {
        MeshKit kit;
        const auto& trims = Trims();
        // A code without a trim of its own gets the look of "001", still at the row's own length
        // and width.
        const auto it = trims.find(row.code);
        (it != trims.end() ? it->second : trims.at("001"))(kit, row.length * kLengthUnit,
                                                           row.width * kWidthUnit);
        mesh = kit.Build();
    }
    return mesh;
}

std::shared_ptr<engine::Material> BoardMaterial() {
    static const auto material = engine::Material::Create("Lit", Color(1, 1, 1));
    return material;
}

engine::Prefab BoardPrefab(const BoardRow& row) {
    // The row is copied into the builder because the template can be run after the caller's row is
    // gone.
    return {"Skis" + row.code, [row](engine::GameObject& root) {
                AddRenderer(root, BoardMesh(row), BoardMaterial(), false);
                auto* entry = root.AddComponent<game::SkisController>();
                entry->idSkis = row.code;
                entry->costSkis = static_cast<float>(row.price);
                entry->noteSkis = row.note;
                // The board sweeps up the coins it rides over, and sparks at its edges on a wall.
                root.AddComponent<game::MagnetController>()->typeMagnet =
                    game::TypeMagnet::hoverboard;
                SkisEdgeSparks(root);
                // With keepSize on, each record's scale is divided by the body's build: a build of
                // 1.25 gets 0.8, which cancels the scale inherited from "Body".
                root.AddComponent<game::ItemAddHero>()->setupItem = SetupForEveryBody(
                    "Body", Vector3(0, 0.06f, 0), Vector3(0), Vector3(1, 1, 1), true);
            }};
}

}  // namespace content
