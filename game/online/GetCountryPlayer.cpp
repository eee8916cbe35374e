/*
 * Settles the saved country code in two stages. Start fills in a missing code from the system
 * language, then, if location is enabled, runs a coroutine that waits for a position, sends it to
 * the geocoding endpoint and parses the XML answer. A failure at any step of the second stage
 * leaves the saved code as it was.
 */
#include "game/online/GetCountryPlayer.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>

#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Location.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Web.h"
#include "game/online/country/CountryCodes.h"
#include "game/state/SaveLoadData.h"

namespace game {
namespace {

// Shortest decimal that reads back as the same number, always with a point.
std::string Decimal(double value) {
    std::array<char, 32> text{};
    // The conversion ignores the locale, so a decimal comma can't get mixed up with the comma that
    // separates the two coordinates.
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                            std::chars_format::general);
    return error == std::errc() ? std::string(text.data(), end) : "0";
}

bool IsCountryCode(std::string_view code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

}  // namespace

void GetCountryPlayer::Start() {
    GuessFromLanguage();
    if (engine::Location::isEnabledByUser())
        StartCoroutine(LookUpLocation());
}

void GetCountryPlayer::GuessFromLanguage() {
    const std::string saved = SaveLoadData::LoadData(nameVarCodeCountry, true);
    // The text "Null" counts as no code. Any other saved value is kept, so a code found by
    // location survives the next start.
    if (saved.empty() || saved == "Null")
        SaveLoadData::SaveData(nameVarCodeCountry,
                               CountryCodes::ToCountryCode(engine::Device::SystemLanguage()), true);
}

engine::Routine GetCountryPlayer::LookUpLocation() {
    using engine::Location;
    Location::Start();
    maximumWait = 20;
    while (Location::status() == Location::Status::initializing && maximumWait > 0) {
        co_await engine::WaitForSeconds(1);
        --maximumWait;
    }
    // A counter at zero counts as a timeout, whatever the status is by then. Both ways out stop
    // the location service.
    if (maximumWait <= 0 || Location::status() == Location::Status::failed) {
        Location::Stop();
        co_return;
    }
    const Location::Data position = Location::lastData();
    Location::Stop();
    const std::string endpoint = engine::Settings::GetString("geocodeServer", "");
    if (endpoint.empty())
        co_return;
    // The address holds the position (and maybe a key): it is never logged.
    auto request = scene().Service<engine::Web>().Get(Link(endpoint, position.latitude, position.longitude));
    co_await request;
    if (!request->ok())
        co_return;
    if (const auto code = CountryOf(request->text))
        SaveLoadData::SaveData(nameVarCodeCountry, *code, true);
}

std::string GetCountryPlayer::Link(std::string_view endpoint, double latitude, double longitude) {
    // For 10.5 and -3.25 the part after the endpoint is "?latlng=10.5,-3.25&sensor=true".
    return std::string(endpoint) + "?latlng=" + Decimal(latitude) + "," + Decimal(longitude) +
           "&sensor=true";
}

std::optional<std::string> GetCountryPlayer::CountryOf(std::string_view answer) {
    pugi::xml_document document;
    if (!document.load_buffer(answer.data(), answer.size()))
        return std::nullopt;
    const pugi::xml_node status = document.select_node("//status").node();
    if (!status || std::string_view(status.child_value()) != "OK")
        return std::nullopt;
    const pugi::xml_node result = document.select_node("//result").node();
    // Each component overwrites the code until one typed "country" ends the loop, so short name
    // and type may come in either order. With "CA" followed by a country component "US", the
    // result is "US".
    std::optional<std::string> countryCode;
    bool countryFound = false;
    for (pugi::xml_node component : result.children()) {
        if (std::string_view(component.name()) != "address_component")
            continue;
        for (pugi::xml_node child : component.children()) {
            const std::string_view name = child.name();
            if (name == "short_name")
                countryCode = child.child_value();
            else if (name == "type" && std::string_view(child.child_value()) == "country")
                countryFound = true;
        }
        if (countryFound)
            break;
    }
    if (!countryFound || !countryCode || !IsCountryCode(*countryCode))
        return std::nullopt;
    return countryCode;
}

}  // namespace game
