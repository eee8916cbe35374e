#pragma once

#include <string>
#include <vector>

namespace content {

/// One hero of content/data/heroes.json.
struct HeroRow {
    std::string code;
    int price = 0;
    int note = 0;
    std::string body;
    bool badge = false;
    std::string voice;
};

/// One board of content/data/boards.json; length and width in centimetres shape the model.
struct BoardRow {
    std::string code;
    int price = 0;
    int note = 0;
    bool badge = false;
    float length = 75;
    float width = 24;
};

/// The heroes in list order; a malformed entry is left out with a log line.
const std::vector<HeroRow>& HeroRows();
/// The boards in list order; a malformed entry is left out with a log line.
const std::vector<BoardRow>& BoardRows();

/// Parsers of the two files' text, for the lists above and for tests.
std::vector<HeroRow> ParseHeroRows(const std::string& text);
std::vector<BoardRow> ParseBoardRows(const std::string& text);

}  // namespace content
