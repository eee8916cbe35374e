#pragma once

#include <string>

#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class NetworkMagnager;

/// The room browser (the room half of the network dialog): the player's and the room's names,
/// create, join at random, and up to ten rooms of the relay's list to join.
class MessageNetwork : public UiPage {
public:
    static constexpr int kMaxRows = 10;

    engine::Ref<engine::GameObject> contentFullA, loadingTextA;
    engine::Ref<engine::InputField> inputNamePlay, inputNameRoom;
    /// Holds the hidden row "Item"; rows are built from `itemRoom` (texts "Member" and "Name",
    /// a ButtonRoom), `rowHeight` apart, since the engine copies no live objects.
    engine::Ref<engine::GameObject> contentListRoom;
    engine::Prefab itemRoom;
    float rowHeight = 44;
    engine::Ref<engine::GameObject> quickMessageBox;
    engine::Ref<engine::Text> textContentMessage;
    engine::Color originColorPlay{1, 1, 1, 0.5f}, originColorRoom{1, 1, 1, 0.5f};
    engine::Ref<engine::GameObject> panelNetwork, panelRanking;
    /// The lobby a created or joined room opens.
    engine::Ref<engine::GameObject> roomBox;

    std::string_view ComponentName() const override { return "MessageNetwork"; }

    void CallStart();
    void UpdateRooms();
    void ButtonCreateRoom();
    void ButtonJoinRandom();
    void ButtonJoinSelect(const std::string& nameRoom);
    void ButtonCloseBox();
    void ButtonNetwork();
    void ShowQuickMessage(const std::string& text, float seconds);
    void HideQuickMessage();
    bool CheckAndSavePlay();
    bool CheckAndSaveRoom();
    void ReturnColorPlay();
    void ReturnColorRoom();

    // Room callbacks the manager passes on while the browser is open.
    void OnCreateFailed();
    void OnJoinFailed();
    void OnRandomJoinFailed();
    void OnInRoom();

    void Awake() override;

private:
    NetworkMagnager* Manager() const;
    bool CheckInput(engine::InputField* input, const std::string& problem, const char* restore);
};

}  // namespace game
