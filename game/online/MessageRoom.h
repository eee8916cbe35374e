#pragma once

#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class NetworkMagnager;

/// The room lobby: the room's name and count, the competitor, and the host's kick and start.
class MessageRoom : public UiPage {
public:
    engine::Ref<engine::Text> textTitleMessage, nameCompetitor;
    /// Buttons carrying a ButtonStatus.
    engine::Ref<engine::GameObject> butKick, butStart;

    std::string_view ComponentName() const override { return "MessageRoom"; }

    void CallStart();
    void ResetDefault();
    void UpdateStatus();
    void ButtonKick();
    void ButtonStart();
    void ButtonClose();

    void Awake() override;

private:
    NetworkMagnager* Manager() const;
    void SetButtons(bool enabled);
};

}  // namespace game
