#pragma once

#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "game/state/ItemAddHero.h"

namespace content {

/// One hero body: its code and the build its figure is scaled by under "Body".
struct BodyBuild {
    std::string codeBody;
    engine::Vector3 build{1, 1, 1};
};

/// Every hero body of the catalogue, "N01" first.
const std::vector<BodyBuild>& BodyBuilds();

/// The build of one body; an unknown code has 001's.
engine::Vector3 BuildOfBody(const std::string& codeBody);

/// One placement record per hero body for a worn model on `bone` at the pose given for "N01".
/// With `keepSize` the model keeps its own size on every build (a board); otherwise it follows
/// the build like the body part it sits on.
std::vector<game::SetupItemBody> SetupForEveryBody(const std::string& bone,
                                                   const engine::Vector3& point,
                                                   const engine::Vector3& angle,
                                                   const engine::Vector3& scale, bool keepSize);

}  // namespace content
