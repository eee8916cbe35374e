/*
 * Prepares the standing figures for a won and a lost race as inactive template objects under the
 * hero. Each template holds a prefab whose builder first makes the hero's figure and then turns
 * some of its bones; the bones have to exist before they can be turned, so that order matters. The
 * finished holders are stored in the hero's controller.
 */
#include "content/hero/ResultPoses.h"

#include <string>

#include "content/hero/HeroFigure.h"
#include "content/hero/HeroPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/run/hero/HeroController.h"
#include "game/state/ModelTemplate.h"
#include "game/state/Modules.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

// Walks the path one name at a time: "Body/Hips/Spine" looks up "Body", then "Hips" in it, then
// "Spine". If a step yields null the walk stops and nothing is turned. The angle replaces the
// bone's local rotation; it is not added to it.
void Turn(GameObject& root, const char* path, const Vector3& degrees) {
    GameObject* bone = &root;
    std::string rest = path;
    while (bone && !rest.empty()) {
        const auto slash = rest.find('/');
        bone = game::Modules::GetChildObject(bone, rest.substr(0, slash));
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    if (bone)
        bone->transform().SetLocalRotation(engine::EulerDegrees(degrees));
}

engine::Prefab Pose(const char* name, const std::string& code, bool win) {
    // The code and the flag are captured by value because the builder can run long after this call
    // has returned.
    return engine::Prefab{name, [code, win](GameObject& root) {
                              BuildHeroFigure(root.scene(), &root, code);
                              if (win) {
                                  Turn(root, bone::armL, {-165, 0, 20});
                                  Turn(root, bone::armR, {-165, 0, -20});
                                  Turn(root, bone::foreL, {-20, 0, 0});
                                  Turn(root, bone::foreR, {-20, 0, 0});
                                  Turn(root, bone::head, {-12, 0, 0});
                              } else {
                                  // The head is a child of the spine, so the bends add up: 22 + 30
                                  // leaves the head tilted 52 degrees forward.
                                  Turn(root, bone::spine, {22, 0, 0});
                                  Turn(root, bone::head, {30, 0, 0});
                                  Turn(root, bone::armL, {8, 0, 6});
                                  Turn(root, bone::armR, {8, 0, -6});
                              }
                          }};
}

GameObject* Template(GameObject& hero, const char* name, const std::string& code, bool win) {
    GameObject* holder = hero.scene().CreateGameObject(name, &hero);
    holder->AddComponent<game::ModelTemplate>()->prefab = Pose(name, code, win);
    holder->SetActive(false);
    return holder;
}

}  // namespace

// idHero must be set before this call: its value is copied into both prefabs, so a later change
// does not reach them.
void AddResultPoses(GameObject& hero, game::HeroController& controller) {
    controller.modelIdelWin = Template(hero, "ModelIdelWin", controller.idHero, true);
    controller.modelIdelLose = Template(hero, "ModelIdelLose", controller.idHero, false);
}

}  // namespace content
