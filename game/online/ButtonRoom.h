#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

/// A row of the room browser: joins the room it names.
class ButtonRoom : public engine::Component {
public:
    std::string nameRoom = "Room1";
    engine::Ref<engine::GameObject> networkManagerBox;

    void ClickButton();
};

}  // namespace game
