/*
 * Holds what sets one hero apart from another: colours, proportions, clothes and movement style,
 * in a table keyed by code. HeroLookOf hands out a row; the figure builder makes the skeleton from
 * its palette, calls its dress function and scales the body last. The dress functions hang
 * coloured boxes on the bones in the measures of the unscaled figure, so one set of sizes works
 * for each build and the clothes stretch with the body.
 */
#include "content/hero/HeroLooks.h"

#include <map>

#include "content/hero/HeroPose.h"
#include "engine/core/GameObject.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

const Color kSkinLight{0.93f, 0.73f, 0.58f};
const Color kSkinTan{0.78f, 0.55f, 0.38f};
const Color kSkinDark{0.45f, 0.3f, 0.2f};
const Color kSole{0.32f, 0.3f, 0.3f};
const Color kWhite{0.95f, 0.95f, 0.93f};
const Color kGold{0.98f, 0.76f, 0.2f};
const Color kBlack{0.1f, 0.1f, 0.12f};

// Parts on the limbs are placed on the bones themselves, found by their paths from the root.
GameObject* BoneAt(GameObject& root, const char* path) {
    // A path that matches nothing gives null, so the caller has to test before adding a part.
    engine::Transform* bone = root.transform().Find(path);
    return bone ? &bone->gameObject() : nullptr;
}

void Torso(FigureKit& kit, const FigureBones& b, const Color& color, float width = 0.62f) {
    kit.Box(b.spine, "Torso", Vector3(width, 0.72f, 0.36f), color, Vector3(0, 0.4f, 0));
}

// "001", Blue: hoodie, backpack and cap.
void DressBlue(FigureKit& kit, const FigureBones& b, GameObject&) {
    // The same colour is written again in this hero's palette in the table below; change both to
    // keep body and torso matching. The other dress functions repeat their main colours in the
    // same way.
    const Color hoodie{0.16f, 0.38f, 0.88f};
    Torso(kit, b, hoodie);
    kit.Box(b.spine, "Pocket", Vector3(0.4f, 0.16f, 0.04f), Color(0.1f, 0.26f, 0.66f),
            Vector3(0, 0.2f, 0.19f));
    // Runs from z -0.37 to -0.17, just into the back of the torso at -0.18, so no gap shows
    // between them.
    kit.Box(b.spine, "Backpack", Vector3(0.46f, 0.5f, 0.2f), Color(0.95f, 0.5f, 0.15f),
            Vector3(0, 0.42f, -0.27f));
    kit.Box(b.head, "Cap", Vector3(0.44f, 0.12f, 0.44f), kGold, Vector3(0, 0.43f, 0));
    kit.Box(b.head, "Visor", Vector3(0.36f, 0.04f, 0.22f), kGold, Vector3(0, 0.39f, 0.3f));
}

// "002", Red: lanky, red tracksuit with white stripes, spiky hair and a headband.
void DressRed(FigureKit& kit, const FigureBones& b, GameObject&) {
    const Color suit{0.86f, 0.14f, 0.14f};
    Torso(kit, b, suit, 0.56f);
    kit.Box(b.spine, "Zip", Vector3(0.05f, 0.7f, 0.04f), kWhite, Vector3(0, 0.4f, 0.19f));
    // The torso is 0.56 wide, so its sides lie at 0.28. Centred at 0.27, a stripe stands out by
    // 0.01, and its depth of 0.37 keeps its edges clear of the torso's 0.36.
    kit.Box(b.spine, "StripeL", Vector3(0.04f, 0.7f, 0.37f), kWhite, Vector3(-0.27f, 0.4f, 0));
    kit.Box(b.spine, "StripeR", Vector3(0.04f, 0.7f, 0.37f), kWhite, Vector3(0.27f, 0.4f, 0));
    const Color hair{0.2f, 0.12f, 0.08f};
    kit.Box(b.head, "Hair", Vector3(0.42f, 0.08f, 0.42f), hair, Vector3(0, 0.43f, 0));
    for (int i = 0; i < 5; ++i) {
        // Five spikes from -0.16 to 0.16, set side by side because the step equals their width.
        // The roll of -x * 160 fans them outwards: 25.6 degrees for the first, 0 for the middle
        // one, -25.6 for the last.
        const float x = -0.16f + 0.08f * static_cast<float>(i);
        kit.Box(b.head, "Spike" + std::to_string(i), Vector3(0.08f, 0.22f, 0.08f), hair,
                Vector3(x, 0.52f, -0.04f), Vector3(-20, 0, -x * 160));
    }
    // Slightly wider than the hair, so the band shows outside it and their faces do not coincide.
    kit.Box(b.head, "Headband", Vector3(0.43f, 0.07f, 0.43f), kWhite, Vector3(0, 0.36f, 0));
}

// "003", Black: broad, black jacket with the hood up and a scarf.
void DressBlack(FigureKit& kit, const FigureBones& b, GameObject&) {
    const Color jacket{0.12f, 0.12f, 0.14f};
    Torso(kit, b, jacket, 0.7f);
    kit.Box(b.spine, "Zip", Vector3(0.04f, 0.7f, 0.04f), Color(0.6f, 0.6f, 0.62f),
            Vector3(0, 0.4f, 0.19f));
    kit.Box(b.spine, "Scarf", Vector3(0.5f, 0.14f, 0.42f), Color(0.85f, 0.66f, 0.1f),
            Vector3(0, 0.76f, 0));
    // Sits on the front face of the scarf at z 0.21 and hangs from y 0.75 down to 0.45.
    kit.Box(b.spine, "ScarfEnd", Vector3(0.12f, 0.3f, 0.05f), Color(0.85f, 0.66f, 0.1f),
            Vector3(0.14f, 0.6f, 0.21f));
    // Set back by 0.05, so the hood covers the back of the head and its front edge ends at z 0.18,
    // where the rim takes over.
    kit.Box(b.head, "Hood", Vector3(0.48f, 0.5f, 0.46f), jacket, Vector3(0, 0.24f, -0.05f));
    kit.Box(b.head, "HoodRim", Vector3(0.48f, 0.08f, 0.05f), Color(0.25f, 0.25f, 0.28f),
            Vector3(0, 0.46f, 0.19f));
}

// "004", Willie: a stocky kid in overalls, round glasses and a bucket hat.
void DressWillie(FigureKit& kit, const FigureBones& b, GameObject&) {
    const Color shirt{0.95f, 0.85f, 0.3f};
    const Color denim{0.25f, 0.42f, 0.72f};
    Torso(kit, b, shirt, 0.66f);
    kit.Box(b.spine, "Bib", Vector3(0.44f, 0.4f, 0.04f), denim, Vector3(0, 0.26f, 0.19f));
    // The straps start at y 0.38, inside the bib that ends at 0.46, and their depth of 0.38
    // carries them over both front and back of the torso.
    kit.Box(b.spine, "StrapL", Vector3(0.08f, 0.36f, 0.38f), denim, Vector3(-0.18f, 0.56f, 0));
    kit.Box(b.spine, "StrapR", Vector3(0.08f, 0.36f, 0.38f), denim, Vector3(0.18f, 0.56f, 0));
    const Color frame{0.15f, 0.12f, 0.1f};
    kit.Box(b.head, "GlassL", Vector3(0.13f, 0.13f, 0.03f), frame, Vector3(-0.09f, 0.24f, 0.21f));
    kit.Box(b.head, "GlassR", Vector3(0.13f, 0.13f, 0.03f), frame, Vector3(0.09f, 0.24f, 0.21f));
    // Smaller than the frame and 0.0075 further forward, which leaves a dark ring 0.02 wide around
    // each lens.
    kit.Box(b.head, "LensL", Vector3(0.09f, 0.09f, 0.035f), Color(0.75f, 0.88f, 0.95f),
            Vector3(-0.09f, 0.24f, 0.215f));
    kit.Box(b.head, "LensR", Vector3(0.09f, 0.09f, 0.035f), Color(0.75f, 0.88f, 0.95f),
            Vector3(0.09f, 0.24f, 0.215f));
    const Color hat{0.45f, 0.62f, 0.3f};
    kit.Box(b.head, "HatBrim", Vector3(0.62f, 0.04f, 0.62f), hat, Vector3(0, 0.4f, 0));
    kit.Box(b.head, "HatTop", Vector3(0.42f, 0.16f, 0.42f), hat, Vector3(0, 0.49f, 0));
}

// "005", Runubis: jackal head with tall ears, gold collar and arm bands, white kilt.
void DressRunubis(FigureKit& kit, const FigureBones& b, GameObject& root) {
    Torso(kit, b, kSkinDark, 0.6f);
    kit.Box(b.spine, "Collar", Vector3(0.66f, 0.12f, 0.42f), kGold, Vector3(0, 0.74f, 0));
    kit.Box(b.hips, "Kilt", Vector3(0.64f, 0.4f, 0.38f), kWhite, Vector3(0, -0.14f, 0));
    // A little wider and deeper than the kilt and centred on its top edge at y 0.06, so it hides
    // the seam.
    kit.Box(b.hips, "Belt", Vector3(0.66f, 0.08f, 0.4f), kGold, Vector3(0, 0.06f, 0));
    const Color fur{0.08f, 0.08f, 0.1f};
    kit.Box(b.head, "Mask", Vector3(0.42f, 0.44f, 0.42f), fur, Vector3(0, 0.2f, 0));
    kit.Box(b.head, "Snout", Vector3(0.18f, 0.16f, 0.3f), fur, Vector3(0, 0.12f, 0.3f));
    // A positive roll tips towards -x, so 8 here and -8 on the other side lean both ears outwards.
    kit.Box(b.head, "EarL", Vector3(0.1f, 0.36f, 0.06f), fur, Vector3(-0.12f, 0.56f, -0.02f),
            Vector3(0, 0, 8));
    kit.Box(b.head, "EarR", Vector3(0.1f, 0.36f, 0.06f), fur, Vector3(0.12f, 0.56f, -0.02f),
            Vector3(0, 0, -8));
    kit.Box(b.head, "EyeGoldL", Vector3(0.08f, 0.04f, 0.03f), kGold, Vector3(-0.1f, 0.26f, 0.21f));
    kit.Box(b.head, "EyeGoldR", Vector3(0.08f, 0.04f, 0.03f), kGold, Vector3(0.1f, 0.26f, 0.21f));
    for (const char* path : {bone::armL, bone::armR}) {
        // A missing arm bone simply goes without its band.
        if (GameObject* arm = BoneAt(root, path))
            kit.Box(arm, "ArmBand", Vector3(0.22f, 0.1f, 0.22f), kGold, Vector3(0, -0.2f, 0));
    }
}

// "006", Katy: ponytail, bomber jacket, skirt over leggings.
void DressKaty(FigureKit& kit, const FigureBones& b, GameObject&) {
    const Color bomber{0.3f, 0.42f, 0.26f};
    Torso(kit, b, bomber, 0.58f);
    kit.Box(b.spine, "Cuff", Vector3(0.6f, 0.08f, 0.38f), Color(0.9f, 0.45f, 0.15f),
            Vector3(0, 0.06f, 0));
    kit.Box(b.spine, "Collar", Vector3(0.5f, 0.08f, 0.38f), Color(0.9f, 0.45f, 0.15f),
            Vector3(0, 0.76f, 0));
    kit.Box(b.hips, "Skirt", Vector3(0.62f, 0.3f, 0.38f), Color(0.85f, 0.3f, 0.5f),
            Vector3(0, -0.12f, 0));
    const Color hair{0.55f, 0.3f, 0.12f};
    kit.Box(b.head, "Hair", Vector3(0.44f, 0.14f, 0.44f), hair, Vector3(0, 0.42f, -0.01f));
    kit.Box(b.head, "HairBack", Vector3(0.44f, 0.3f, 0.08f), hair, Vector3(0, 0.26f, -0.21f));
    // Hung behind the hair and pitched by 25 degrees; the scrunchie covers its upper end.
    kit.Box(b.head, "Ponytail", Vector3(0.12f, 0.42f, 0.12f), hair, Vector3(0, 0.2f, -0.32f),
            Vector3(25, 0, 0));
    kit.Box(b.head, "Scrunchie", Vector3(0.14f, 0.06f, 0.14f), Color(0.85f, 0.3f, 0.5f),
            Vector3(0, 0.4f, -0.26f));
}

// "007", Kiki: small, curly puffs, star sunglasses, sequinned top.
void DressKiki(FigureKit& kit, const FigureBones& b, GameObject&) {
    const Color top{0.75f, 0.3f, 0.9f};
    Torso(kit, b, top, 0.58f);
    const Color sequin{0.98f, 0.9f, 0.55f};
    for (int i = 0; i < 6; ++i) {
        const float x = -0.2f + 0.08f * static_cast<float>(i);
        // The height repeats after three while x keeps growing, giving two slanted rows: 0.25,
        // 0.41, 0.57, then again from 0.25 at x 0.04.
        const float y = 0.25f + 0.16f * static_cast<float>(i % 3);
        kit.Box(b.spine, "Sequin" + std::to_string(i), Vector3(0.06f, 0.06f, 0.03f), sequin,
                Vector3(x, y, 0.19f), Vector3(0, 0, 45));
    }
    const Color hair{0.12f, 0.08f, 0.06f};
    kit.Box(b.head, "Hair", Vector3(0.44f, 0.12f, 0.44f), hair, Vector3(0, 0.43f, 0));
    kit.Box(b.head, "PuffL", Vector3(0.26f, 0.26f, 0.26f), hair, Vector3(-0.26f, 0.44f, 0),
            Vector3(0, 0, 45));
    kit.Box(b.head, "PuffR", Vector3(0.26f, 0.26f, 0.26f), hair, Vector3(0.26f, 0.44f, 0),
            Vector3(0, 0, 45));
    const Color star{0.98f, 0.35f, 0.6f};
    // Each lens is two equal squares, the second turned by 45 degrees to make an eight-pointed
    // star. It lies 0.005 further forward so that the two front faces do not flicker against each
    // other.
    for (const float x : {-0.1f, 0.1f}) {
        const char* side = x < 0 ? "L" : "R";
        kit.Box(b.head, std::string("StarA") + side, Vector3(0.15f, 0.15f, 0.03f), star,
                Vector3(x, 0.25f, 0.21f));
        kit.Box(b.head, std::string("StarB") + side, Vector3(0.15f, 0.15f, 0.03f), star,
                Vector3(x, 0.25f, 0.215f), Vector3(0, 0, 45));
    }
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. A row holds palette, build, dress function and ClipStyle, in that order, and an
// empty style means the defaults. Values are matched by position: in row "002" the style reads
// stride 1.25, arm swing 1.1, lean 14, bounce 1.2, sway 0.8, tilt 0, fist pump, startle 1.2.
// Reordering the fields of ClipStyle would silently shift the numbers.
const std::map<std::string, HeroLook>& Looks() {
    static const std::map<std::string, HeroLook> looks = {
        {"001",
         {{kSkinLight, {0.16f, 0.38f, 0.88f}, {0.1f, 0.26f, 0.66f}, {0.2f, 0.25f, 0.42f},
           {0.9f, 0.2f, 0.18f}, kSole},
          {1, 1, 1},
          DressBlue,
          {}}},
        {"002",
         {{kSkinLight, {0.86f, 0.14f, 0.14f}, {0.86f, 0.14f, 0.14f}, {0.7f, 0.1f, 0.1f}, kWhite,
           kSole},
          {0.92f, 1.06f, 0.92f},
          DressRed,
          {1.25f, 1.1f, 14, 1.2f, 0.8f, 0, ClipStyle::Action::fistPump, 1.2f}}},
        {"003",
         {{kSkinTan, {0.12f, 0.12f, 0.14f}, {0.12f, 0.12f, 0.14f}, {0.22f, 0.22f, 0.26f},
           {0.95f, 0.95f, 0.95f}, kBlack},
          {1.14f, 1.0f, 1.1f},
          DressBlack,
          {0.9f, 0.7f, 6, 0.7f, 0.6f, -8, ClipStyle::Action::fistPump, 0.6f}}},
        {"004",
         {{kSkinLight, {0.95f, 0.85f, 0.3f}, kSkinLight, {0.25f, 0.42f, 0.72f},
           {0.5f, 0.3f, 0.15f}, kSole},
          {1.1f, 0.88f, 1.1f},
          DressWillie,
          {0.85f, 1.4f, 8, 1.5f, 1.5f, 6, ClipStyle::Action::hop, 1.5f}}},
        {"005",
         {{kSkinDark, kSkinDark, kSkinDark, kSkinDark, kGold, Color(0.6f, 0.45f, 0.15f)},
          {0.92f, 0.9f, 0.92f},
          DressRunubis,
          {1.1f, 0.6f, 4, 0.8f, 0.5f, 0, ClipStyle::Action::wave, 0.7f}}},
        {"006",
         {{kSkinLight, {0.3f, 0.42f, 0.26f}, {0.3f, 0.42f, 0.26f}, kBlack,
           {0.95f, 0.95f, 0.95f}, {0.85f, 0.3f, 0.5f}},
          {0.95f, 0.98f, 0.95f},
          DressKaty,
          {1.05f, 1.2f, 12, 1.1f, 1.2f, -6, ClipStyle::Action::wave, 1.1f}}},
        {"007",
         {{kSkinTan, {0.75f, 0.3f, 0.9f}, kSkinTan, {0.2f, 0.2f, 0.3f}, {0.98f, 0.35f, 0.6f},
           kWhite},
          {0.9f, 0.86f, 0.9f},
          DressKiki,
          {0.95f, 1.5f, 9, 1.6f, 1.6f, 10, ClipStyle::Action::hop, 1.6f}}},
    };
    return looks;
}

}  // namespace

// An unknown code gets the look of "001". That row must therefore stay in the table, since at()
// throws when the key is missing.
const HeroLook& HeroLookOf(const std::string& code) {
    const auto& looks = Looks();
    const auto it = looks.find(code);
    return it != looks.end() ? it->second : looks.at("001");
}

}  // namespace content
