#pragma once

#include "engine/core/Component.h"

namespace content {

/// For --skip-guide: the first-run guide is skipped in memory only (as an online race does).
/// Created after the start-up loader, so it acts on the loaded value.
class SkipGuide : public engine::Component {
public:
    void Awake() override;
};

}  // namespace content
