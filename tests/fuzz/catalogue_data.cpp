// The hero and board lists of content/data (JSON built into the game; a malformed entry must be
// left out, never stop the game).
#include <string>

#include "FuzzInput.h"
#include "content/data/CatalogueData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    for (const content::HeroRow& hero : content::ParseHeroRows(text))
        FUZZ_CHECK(!hero.code.empty() && hero.price >= 0 && hero.note >= 0 && !hero.body.empty());
    for (const content::BoardRow& board : content::ParseBoardRows(text))
        FUZZ_CHECK(!board.code.empty() && board.price >= 0 && board.note >= 0);
    return 0;
}
