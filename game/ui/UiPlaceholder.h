#pragma once

#include <string>
#include <string_view>

#include "game/ui/UiPage.h"

namespace game {

/// A page or dialog whose behaviour comes with a later part of the game: it exists hidden under
/// its component's name, and the main page never opens it.
class UiPlaceholder : public UiPage {
public:
    explicit UiPlaceholder(std::string componentName = "UiPlaceholder")
        : name_(std::move(componentName)) {}
    std::string_view ComponentName() const override { return name_; }

private:
    std::string name_;
};

}  // namespace game
