#pragma once

namespace engine {
class GameObject;
}

namespace content {

/// The rate dialog, hidden, with its MessageRate bound.
engine::GameObject* BuildRateDialog(engine::GameObject& canvas);

}  // namespace content
