/*
 * Builds a jointed figure as a tree of bone objects with coloured boxes hung on them. Skeleton
 * lays out the trunk and head and calls Arm and Leg once per side, and these chain their bones
 * from shoulder to hand and from hip to foot. Positions are local to the parent bone, so turning
 * one joint carries everything below it. The parts made by one kit share its material and take
 * their colours from their meshes.
 */
#include "content/hero/FigureKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {
const Color kEye{0.1f, 0.1f, 0.12f};
}  // namespace

FigureKit::FigureKit(engine::Scene& scene)
    : scene_(scene), material_(engine::Material::Create("Lit", Color(1, 1, 1))) {}

GameObject* FigureKit::Bone(const char* name, GameObject* parent, const Vector3& at) {
    GameObject* bone = scene_.CreateGameObject(name, parent);
    bone->transform().SetLocalPosition(at);
    return bone;
}

// Each part gets a mesh of its own, since size and colour are baked into it.
GameObject* FigureKit::Box(GameObject* bone, const std::string& name, const Vector3& size,
                           const Color& color, const Vector3& at) {
    GameObject* part = scene_.CreateGameObject(name, bone);
    part->transform().SetLocalPosition(at);
    part->AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Meshes::Box(size, color)), material_);
    return part;
}

void FigureKit::Box(GameObject* bone, const std::string& name, const Vector3& size,
                    const Color& color, const Vector3& at, const Vector3& turn) {
    // The turn is set on the part, not on the bone, so the box is tilted in place and the joint's
    // own rotation stays free for the clips.
    Box(bone, name, size, color, at)->transform().SetLocalRotation(engine::EulerDegrees(turn));
}

// The box's centre is half a length below the bone, which puts its upper end at the joint: turning
// the bone swings the limb from there.
void FigureKit::Limb(GameObject* bone, const std::string& name, float length, float width,
                     const Color& color) {
    Box(bone, name, Vector3(width, length, width), color, Vector3(0, -length * 0.5f, 0));
}

void FigureKit::Arm(GameObject* spine, bool left, const FigurePalette& palette) {
    const std::string s = left ? "L" : "R";
    const float x = left ? -0.41f : 0.41f;
    // The elbow lies 0.44 below the shoulder but the sleeve is 0.46 long; the 0.02 overlap keeps
    // the joint closed when the arm bends.
    GameObject* upper = Bone(("UpperArm" + s).c_str(), spine, Vector3(x, 0.66f, 0));
    Limb(upper, "Sleeve" + s, 0.46f, 0.18f, palette.sleeve);
    GameObject* lower = Bone(("LowerArm" + s).c_str(), upper, Vector3(0, -0.44f, 0));
    Limb(lower, "Forearm" + s, 0.4f, 0.15f, palette.forearm);
    GameObject* hand = Bone(("Hand" + s).c_str(), lower, Vector3(0, -0.42f, 0));
    Box(hand, "Fist" + s, Vector3(0.15f, 0.17f, 0.15f), palette.skin, Vector3(0, -0.05f, 0));
}

void FigureKit::Leg(GameObject* hips, bool left, const FigurePalette& palette) {
    const std::string s = left ? "L" : "R";
    const float x = left ? -0.15f : 0.15f;
    // As at the elbow, the thigh reaches 0.02 past the knee, which lies 0.58 below the hip joint.
    GameObject* upper = Bone(("UpperLeg" + s).c_str(), hips, Vector3(x, -0.08f, 0));
    Limb(upper, "Thigh" + s, 0.6f, 0.23f, palette.legs);
    GameObject* lower = Bone(("LowerLeg" + s).c_str(), upper, Vector3(0, -0.58f, 0));
    Limb(lower, "Shin" + s, 0.56f, 0.19f, palette.legs);
    GameObject* foot = Bone(("Foot" + s).c_str(), lower, Vector3(0, -0.56f, 0));
    Box(foot, "Shoe" + s, Vector3(0.22f, 0.13f, 0.4f), palette.shoe, Vector3(0, -0.01f, 0.07f));
    Box(foot, "Sole" + s, Vector3(0.23f, 0.05f, 0.42f), palette.sole, Vector3(0, -0.08f, 0.07f));
}

FigureBones FigureKit::Skeleton(GameObject* root, const FigurePalette& palette) {
    FigureBones bones{};
    // "Body" sits at the root's origin, at ground level, so scaling it makes the figure taller or
    // shorter without lifting the feet.
    bones.body = Bone("Body", root, Vector3(0));
    // The hip height follows from the legs: 1.3 - 0.08 - 0.58 - 0.56 leaves the foot bone at 0.08,
    // and the sole, centred 0.08 lower, comes out at the root's height.
    bones.hips = Bone("Hips", bones.body, Vector3(0, 1.3f, 0));
    Box(bones.hips, "Pelvis", Vector3(0.56f, 0.3f, 0.32f), palette.legs, Vector3(0));
    bones.spine = Bone("Spine", bones.hips, Vector3(0, 0.1f, 0));
    bones.head = Bone("Head", bones.spine, Vector3(0, 0.82f, 0));
    Box(bones.head, "Face", Vector3(0.4f, 0.42f, 0.4f), palette.skin, Vector3(0, 0.2f, 0));
    // The face's front is at z = 0.2, so the eyes stand out by half their depth, 0.015. The figure
    // looks along +z.
    Box(bones.head, "EyeL", Vector3(0.07f, 0.09f, 0.03f), kEye, Vector3(-0.09f, 0.24f, 0.2f));
    Box(bones.head, "EyeR", Vector3(0.07f, 0.09f, 0.03f), kEye, Vector3(0.09f, 0.24f, 0.2f));
    Arm(bones.spine, true, palette);
    Arm(bones.spine, false, palette);
    Leg(bones.hips, true, palette);
    Leg(bones.hips, false, palette);
    return bones;
}

}  // namespace content
