#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The on-screen diagnostic label (setting `debugOverlay`): the frame rate once a second and
/// whatever other code writes to `Modules.textDebug`, kept to its last 30 lines.
class DebugController : public engine::Component {
public:
    engine::Ref<engine::Text> textDebug;
    bool checkFPS = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowFPS();
    void ClearText();

    /// The last 30 lines of a text, joined by line breaks; shorter texts stay as they are.
    static std::string LastLines(std::string_view text);

private:
    float smoothDeltaTime_ = 0;
};

}  // namespace game
