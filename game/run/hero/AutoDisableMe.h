#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

/// Hides its object once the watched image shows a picture.
class AutoDisableMe : public engine::Component {
public:
    engine::Ref<engine::Image> imageCheck;

    void FixedUpdate() override;
};

}  // namespace game
