#include "content/data/CatalogueData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

#include "content/data/CatalogueJson.h"
#include "engine/core/Log.h"

namespace content {
namespace {

using nlohmann::json;

bool FitsInt(const json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// An optional field: absent keeps `out`; present it must have the right type (`is`), or the
// entry is malformed (json::value would throw on a wrong type instead).
template <class T>
bool ReadOptional(const json& item, const char* key, T& out, bool (json::*is)() const noexcept) {
    const auto it = item.find(key);
    if (it == item.end())
        return true;
    if (!((*it).*is)())
        return false;
    out = it->get<T>();
    return true;
}

// A number that fits a float (a larger one cannot be converted).
bool ReadOptional(const json& item, const char* key, float& out) {
    const auto it = item.find(key);
    if (it == item.end())
        return true;
    if (!it->is_number())
        return false;
    const double value = it->get<double>();
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(value);
    return true;
}

// Prices are whole coins and never negative: a typo must not make a purchase pay the player.
bool ReadCommon(const json& item, std::string& code, int& price, int& note, bool& badge) {
    if (!item.is_object() || !item.value("code", json()).is_string() ||
        !item.value("price", json()).is_number_integer() ||
        !item.value("note", json()).is_number_integer())
        return false;
    code = item["code"].get<std::string>();
    // Whole numbers beyond an int are as wrong as negative ones.
    const json& priceValue = item["price"];
    const json& noteValue = item["note"];
    if (!FitsInt(priceValue) || !FitsInt(noteValue))
        return false;
    price = priceValue.get<int>();
    note = noteValue.get<int>();
    return ReadOptional(item, "badge", badge, &json::is_boolean) && !code.empty() && price >= 0 &&
           note >= 0;
}

template <class Row, class Fill>
std::vector<Row> Parse(const std::string& text, const char* what, Fill fill) {
    std::vector<Row> rows;
    const json list = json::parse(text, nullptr, false);
    if (!list.is_array()) {
        engine::Log::Error("catalogue: the ", what, " list is not a JSON array");
        return rows;
    }
    for (const json& item : list) {
        Row row;
        if (ReadCommon(item, row.code, row.price, row.note, row.badge) && fill(item, row))
            rows.push_back(row);
        else
            engine::Log::Error("catalogue: a ", what, " entry is malformed: ", item.dump());
    }
    return rows;
}

}  // namespace

std::vector<HeroRow> ParseHeroRows(const std::string& text) {
    return Parse<HeroRow>(text, "hero", [](const json& item, HeroRow& row) {
        return ReadOptional(item, "body", row.body, &json::is_string) &&
               ReadOptional(item, "voice", row.voice, &json::is_string) &&
               !row.body.empty();
    });
}

std::vector<BoardRow> ParseBoardRows(const std::string& text) {
    return Parse<BoardRow>(text, "board", [](const json& item, BoardRow& row) {
        return ReadOptional(item, "length", row.length) && ReadOptional(item, "width", row.width) &&
               row.length > 0 && row.width > 0;
    });
}

const std::vector<HeroRow>& HeroRows() {
    static const std::vector<HeroRow> rows = ParseHeroRows(catalogue_json::heroes);
    return rows;
}

const std::vector<BoardRow>& BoardRows() {
    static const std::vector<BoardRow> rows = ParseBoardRows(catalogue_json::boards);
    return rows;
}

}  // namespace content
