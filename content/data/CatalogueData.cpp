#include "content/data/CatalogueData.h"

#include <nlohmann/json.hpp>

#include "content/data/CatalogueJson.h"
#include "engine/core/Log.h"

namespace content {
namespace {

using nlohmann::json;

// Prices are whole coins and never negative: a typo must not make a purchase pay the player.
bool ReadCommon(const json& item, std::string& code, int& price, int& note, bool& badge) {
    if (!item.is_object() || !item.value("code", json()).is_string() ||
        !item.value("price", json()).is_number_integer() ||
        !item.value("note", json()).is_number_integer())
        return false;
    code = item["code"].get<std::string>();
    price = item["price"].get<int>();
    note = item["note"].get<int>();
    badge = item.value("badge", false);
    return !code.empty() && price >= 0 && note >= 0;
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
        row.body = item.value("body", std::string());
        row.voice = item.value("voice", std::string());
        return !row.body.empty();
    });
}

std::vector<BoardRow> ParseBoardRows(const std::string& text) {
    return Parse<BoardRow>(text, "board", [](const json& item, BoardRow& row) {
        row.length = item.value("length", row.length);
        row.width = item.value("width", row.width);
        return row.length > 0 && row.width > 0;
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
