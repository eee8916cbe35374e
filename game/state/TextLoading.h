#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A waiting text with dots that come and go ("Loading", "Loading.", … "Loading...").
class TextLoading : public engine::Component {
public:
    /// The widget the text is shown on.
    engine::Ref<engine::Text> textLoading;
    std::string originText = "Loading";
    int numDots = 0;

    /// (Re)starts the waiting text in the current language.
    void CallStart();
    /// The text as it is shown now.
    std::string CurrentText() const;

private:
    void UpdateText();
};

}  // namespace game
