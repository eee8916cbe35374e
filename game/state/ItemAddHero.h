#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace game {

/// Where a worn model sits on one hero body: the bone and the local pose under it.
struct SetupItemBody {
    std::string codeBody;
    std::string nameBoneAdd;
    engine::Vector3 localPoint{0, 0, 0};
    engine::Vector3 localAngle{0, 0, 0};
    engine::Vector3 localScale{1, 1, 1};
};

/// On a worn-model template: one placement record per hero body.
class ItemAddHero : public engine::Component {
public:
    std::vector<SetupItemBody> setupItem;

    /// The first record for that body, or null.
    const SetupItemBody* Find(const std::string& codeBody) const;
};

}  // namespace game
