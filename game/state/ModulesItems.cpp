/*
 * Attaches item models to a character's bones, hides or removes them, shows the points popup and
 * turns the sensitivity setting into an offset. A model is found again by the name SetModelUseItem
 * gives it, so the same nameItem must go to RemoveModelUseItem or HideModelUseItem. Removing
 * destroys the model, while hiding keeps it and returns a reference to it.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/state/ItemAddHero.h"
#include "game/state/Modules.h"

namespace game {

using engine::GameObject;

engine::Ref<GameObject> Modules::SetModelUseItem(engine::Transform& tran,
                                                 const std::string& codeBody,
                                                 const engine::Prefab& itemAdd,
                                                 const std::string& nameItem, bool autoScale) {
    if (!itemAdd)
        return {};
    GameObject& hero = tran.gameObject();
    GameObject* copy = hero.scene().Instantiate(itemAdd, &hero);
    // The bone and offsets for this body come from a component on the copy itself, so the copy
    // must exist before it is known whether it can be attached. The record points into that
    // component and is usable only while the copy lives.
    const auto* records = copy->GetComponent<ItemAddHero>();
    const SetupItemBody* record = records ? records->Find(codeBody) : nullptr;
    // The bone is looked up with the copy out of the way, so it never finds itself.
    copy->transform().SetParent(nullptr, false);
    GameObject* bone = record ? GetChildObject(&hero, record->nameBoneAdd) : nullptr;
    if (!bone) {
        // Deactivated first, so the copy does not show while its destruction is pending.
        copy->SetActive(false);
        hero.scene().Destroy(copy);
        return {};
    }
    copy->name = nameItem;
    copy->transform().SetParent(&bone->transform(), false);
    copy->transform().SetLocalPosition(record->localPoint);
    copy->transform().SetLocalRotation(engine::EulerDegrees(record->localAngle));
    if (autoScale)
        copy->transform().SetLocalScale(copy->transform().localScale() * record->localScale);
    return copy;
}

void Modules::RemoveModelUseItem(engine::Transform& tran, std::string_view nameItem) {
    if (GameObject* model = GetChildObject(&tran.gameObject(), nameItem)) {
        model->SetActive(false);
        model->scene().Destroy(model);
    }
}

engine::Ref<GameObject> Modules::HideModelUseItem(engine::Transform& tran,
                                                  std::string_view nameItem) {
    GameObject* model = GetChildObject(&tran.gameObject(), nameItem);
    if (!model)
        return {};
    model->SetActive(false);
    return model;
}

void Modules::ShowPanelEffectAddPoint(int pointAdd, const engine::Vector3& location,
                                      GameObject* parent, float timeDestroy) {
    if (!panelEffectAddPoint || !parent)
        return;
    GameObject* popup = parent->scene().Instantiate(panelEffectAddPoint, parent, location);
    if (GameObject* label = GetChildObject(popup, "TextXPoint")) {
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetText("+" + std::to_string(pointAdd));
    }
    popup->scene().Destroy(popup, timeDestroy);
}

int Modules::SensitivityOffset(int sensitivity) {
    // The double 2.0 keeps the fraction for rounding: 47 gives 0.6 and so 1, where integer
    // division would give 0. A setting of 50 means no offset, and 60 gives -2.
    return engine::Mathf::RoundHalfEven(2.0 * (50 - sensitivity) / 10.0);
}

void Modules::UpdateValueSensitivity() {
    if (hooks.updateValueSensitivity)
        hooks.updateValueSensitivity(SensitivityOffset(valueSensitivity));
}

}  // namespace game
