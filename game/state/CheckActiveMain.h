#pragma once

#include "engine/core/Component.h"

namespace game {

/// On the main page's container: the segment pool is shown exactly while the main page is.
class CheckActiveMain : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
