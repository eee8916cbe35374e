#pragma once

#include <string>
#include <string_view>

namespace game {

/// The country code the game guesses from the device's system language.
class CountryCodes {
public:
    /// The code for a system language name ("French" gives "FR"); "Null" for one not listed.
    static std::string ToCountryCode(std::string_view systemLanguage);
};

}  // namespace game
