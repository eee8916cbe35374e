#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

/// Decides the player's country code, kept under "CodeCountry": first guessed from the system
/// language, then, where the player allows location access, asked of the reverse-geocoding
/// service (setting `geocodeServer`; empty: none) for the position.
class GetCountryPlayer : public engine::Component {
public:
    std::string nameVarCodeCountry = "CodeCountry";
    /// Seconds left to wait for a position.
    int maximumWait = 20;

    void Start() override;
    /// Stores the language guess when no code (or "Null") is saved.
    void GuessFromLanguage();
    /// Position, geocoding request and its answer, over several frames.
    engine::Routine LookUpLocation();

    /// The request address: endpoint + "?latlng=" + the two numbers + "&sensor=true".
    static std::string Link(std::string_view endpoint, double latitude, double longitude);
    /// The short name of the first address component typed "country" in the first result of
    /// an answer whose status is "OK"; none for anything else, or a code that is not two
    /// letters A-Z.
    static std::optional<std::string> CountryOf(std::string_view answer);
};

}  // namespace game
