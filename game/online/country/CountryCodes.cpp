/*
 * Maps a system language name to a fixed country code through a constant table. The table is built
 * on the first call and kept, and the result depends on the name alone.
 */
#include "game/online/country/CountryCodes.h"

#include <map>

namespace game {

// Names match exactly, case included: "French" gives "FR" but "french" gives "Null".
std::string CountryCodes::ToCountryCode(std::string_view systemLanguage) {
    // Stored and sent to the score server exactly as listed, including the codes that are not
    // the language's main country (Czech "HK", Greek "JR", Basque "US").
    static const std::map<std::string, std::string, std::less<>> codes = {
        {"Afrikaans", "ZA"},
        {"Arabic", "SA"},
        {"Basque", "US"},
        {"Belarusian", "BY"},
        {"Bulgarian", "BJ"},
        {"Catalan", "ES"},
        {"Chinese", "CN"},
        {"Czech", "HK"},
        {"Danish", "DK"},
        {"Dutch", "BE"},
        {"English", "US"},
        {"Estonian", "EE"},
        {"Faroese", "FU"},
        {"Finnish", "FI"},
        {"French", "FR"},
        {"German", "DE"},
        {"Greek", "JR"},
        {"Hebrew", "IL"},
        {"Hungarian", "HU"},
        {"Icelandic", "IS"},
        {"Indonesian", "ID"},
        {"Italian", "IT"},
        {"Japanese", "JP"},
        {"Korean", "KR"},
        {"Latvian", "LV"},
        {"Lithuanian", "LT"},
        {"Norwegian", "NO"},
        {"Polish", "PL"},
        {"Portuguese", "PT"},
        {"Romanian", "RO"},
        {"Russian", "RU"},
        {"SerboCroatian", "SP"},
        {"Slovak", "SK"},
        {"Slovenian", "SI"},
        {"Spanish", "ES"},
        {"Swedish", "SE"},
        {"Thai", "TH"},
        {"Turkish", "TR"},
        {"Ukrainian", "UA"},
        {"Vietnamese", "VN"},
        {"ChineseSimplified", "CN"},
        {"ChineseTraditional", "CN"},
        {"Unknown", "Null"},
    };
    // The map's transparent `std::less<>` lets `find` compare the view directly; with the default
    // comparator a std::string would have to be built for the key.
    const auto it = codes.find(systemLanguage);
    // The listed "Unknown" and an unlisted name both give "Null", so a caller cannot tell them
    // apart.
    return it == codes.end() ? "Null" : it->second;
}

}  // namespace game
