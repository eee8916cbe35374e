/*
 * Adds dark shapes to a mesh that a caller is still building, each placed just proud of the face
 * it marks. The functions for barriers, blocks, trains, ramps and coins place boxes through the
 * caller's MeshKit and keep no state; their positions are in the piece's own space, with its front
 * towards -z. RingSegmentInked adds no geometry and only answers which parts of a ring are dark.
 * None of them checks the setting, so callers ask On() first.
 */
#include "content/track/ColourAidMarks.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/track/SegmentKit.h"
#include "engine/platform/Settings.h"
#include "engine/render/Meshes.h"

namespace content::aid {

using engine::Matrix4;
using engine::Vector3;

namespace {

// A bar of ink turned about z (in the xy plane of a front face), centred at `at`.
void Bar(MeshKit& kit, const Vector3& at, const Vector3& size, float degrees,
         const engine::Color& color = kInk) {
    // The translation is multiplied in first, so the bar turns about its own centre and is then
    // moved to its place.
    Matrix4 m = glm::translate(Matrix4(1.0f), at);
    m = glm::rotate(m, glm::radians(degrees), Vector3(0, 0, 1));
    kit.Shape(engine::Meshes::Box(size, color), m);
}

// A chevron on a front face: up (^) or down (v), arms `arm` long.
void Chevron(MeshKit& kit, const Vector3& at, float arm, float thickness, bool up) {
    // At 45 degrees an arm covers about 0.71 of its length sideways, so shifting each centre by
    // 0.35 of it brings the inner ends together in the middle.
    const float half = arm * 0.35f;
    const float turn = up ? 45.0f : -45.0f;
    Bar(kit, at + Vector3(-half, 0, 0), Vector3(arm, thickness, 0.03f), turn);
    Bar(kit, at + Vector3(half, 0, 0), Vector3(arm, thickness, 0.03f), -turn);
}

// A chevron on a side face (the yz plane) pointing towards -z, where the hero is.
void SideChevron(MeshKit& kit, const Vector3& at, float arm) {
    for (float turn : {40.0f, -40.0f}) {
        Matrix4 m = glm::translate(Matrix4(1.0f), at + Vector3(0, turn > 0 ? 0.22f : -0.22f, 0));
        m = glm::rotate(m, glm::radians(turn), Vector3(1, 0, 0));
        kit.Shape(engine::Meshes::Box(Vector3(0.03f, 0.14f, arm), kInk), m);
    }
}

}  // namespace

bool On() {
    return engine::Settings::GetBool("access.colourAid", false);
}

void LowBarrier(MeshKit& kit) {
    for (float x : {-1.26f, 0.0f, 1.26f})
        Chevron(kit, Vector3(x, 1.02f, -0.125f), 0.42f, 0.11f, true);
}

void HighBarrier(MeshKit& kit) {
    for (float x : {-1.26f, 0.0f, 1.26f})
        for (float y : {2.88f, 2.4f})
            Chevron(kit, Vector3(x, y, -0.15f), 0.5f, 0.13f, false);
}

void Block(MeshKit& kit, float length) {
    // Measured from the centre of the block, the front face lies at half its length towards -z;
    // the extra 0.06 keeps the bars clear of it.
    const float z = -length / 2 - 0.06f;
    // The bars follow the diagonals of a 3.4 by 2.6 rectangle: about 37.4 degrees and 4.28 long.
    // The factor turns radians into the degrees that Bar takes.
    const float angle = std::atan2(2.6f, 3.4f) * 57.2957795f;
    const float diagonal = std::hypot(3.4f, 2.6f);
    Bar(kit, Vector3(0, 1.6f, z), Vector3(diagonal, 0.34f, 0.03f), angle);
    Bar(kit, Vector3(0, 1.6f, z), Vector3(diagonal, 0.34f, 0.03f), -angle);
}

void MovingTrain(MeshKit& kit, float length, float width) {
    const float front = -length / 2 - 0.05f;
    kit.Box(Vector3(0, 2.05f, front), Vector3(width * 0.9f, 0.5f, 0.03f), kWarning);
    // Six slanted stripes run from x = -1.6 to 1.6, whatever the width. They sit 0.02 nearer the
    // viewer than the band, which would otherwise hide them.
    for (int i = 0; i < 6; ++i)
        Bar(kit, Vector3(-1.6f + static_cast<float>(i) * 0.64f, 2.05f, front - 0.02f),
            Vector3(0.14f, 0.52f, 0.03f), 40);
    // Marks begin 1.5 behind the front and repeat every 3 units, stopping short of the last unit:
    // a length of 12 gives z = -4.5, -1.5, 1.5 and 4.5 on both sides.
    for (float side : {-1.0f, 1.0f})
        for (float z = -length / 2 + 1.5f; z < length / 2 - 1; z += 3)
            SideChevron(kit, Vector3(side * (width / 2 + 0.04f), 0.95f, z), 0.7f);
}

void Ramp(MeshKit& kit, float width, float height, float length) {
    const float slope = std::atan2(height, length);
    // Four rungs, at 0.15, 0.35, 0.55 and 0.75 of the way up. Height and z grow by the same
    // fraction, which keeps each rung on the slope, 0.04 above it.
    for (float t = 0.15f; t < 0.9f; t += 0.2f) {
        Matrix4 m = glm::translate(Matrix4(1.0f),
                                   Vector3(0, t * height + 0.04f, -length / 2 + t * length));
        m = glm::rotate(m, -slope, Vector3(1, 0, 0));
        kit.Shape(engine::Meshes::Box(Vector3(width * 0.8f, 0.05f, 0.35f), kInk), m);
    }
}

void Coin(MeshKit& kit) {
    // At 0.19 tall the box is thicker than the coin's 0.16, so the mark shows on both faces.
    kit.Box(Vector3(0), Vector3(0.2f, 0.19f, 0.2f), kInk);
}

bool RingSegmentInked(game::TypeItems kind, int segment) {
    // Twelve bits a kind, read from the top bit: solid runs, dashes and dots that differ
    // however the ring is turned.
    unsigned pattern = 0;
    switch (kind) {
        case game::TypeItems::magnet: pattern = 0b101010101010; break;
        case game::TypeItems::sneaker: pattern = 0b100100100100; break;
        case game::TypeItems::jetpack: pattern = 0b110011001100; break;
        case game::TypeItems::xpoint: pattern = 0b100010001000; break;
        case game::TypeItems::hoverbike: pattern = 0b111000111000; break;
        case game::TypeItems::trampoline: pattern = 0b100000100000; break;
        case game::TypeItems::hoverboard: pattern = 0b110110110110; break;
        case game::TypeItems::headStart: pattern = 0b111111000000; break;
        case game::TypeItems::scoreBooster: pattern = 0b111100000000; break;
        case game::TypeItems::mysteryBox: pattern = 0b110000000000; break;
        case game::TypeItems::balloon: pattern = 0b100000000000; break;
        case game::TypeItems::roadBonus: pattern = 0b111011101110; break;
        default: return false;
    }
    // The range test comes first because a negative shift count is undefined. Segment 0 reads bit
    // 11 and segment 11 reads bit 0, so headStart inks segments 0 to 5.
    return segment >= 0 && segment < 12 && ((pattern >> (11 - segment)) & 1u) != 0;
}

}  // namespace content::aid
