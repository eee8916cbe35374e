#include "content/ui/LanguageResources.h"

#include <string_view>

#include "content/ui/Flags.h"
#include "engine/ui/Font.h"
#include "game/state/ListResourcesGame.h"
#include "game/ui/languages/AllLanguages.h"

namespace content {

std::shared_ptr<engine::Font> LanguageFont(int index, bool fontB) {
    const std::string_view code =
        game::AllLanguages::listLangShort[index >= 0 && index < game::AllLanguages::Count() ? index
                                                                                            : 0];
    // DejaVu has no CJK glyphs; WenQuanYi Micro Hei covers all three scripts in one face.
    if (code == "JP" || code == "KR" || code == "CN")
        return engine::Font::Find("WenQuanYi Micro Hei");
    return engine::Font::Find(fontB ? "DejaVu Sans" : "DejaVu Sans:Bold");
}

void FillLanguageResources(game::ListResourcesGame& list) {
    list.listIconLang = Flags::DrawAll();
    list.listFontLangA.clear();
    list.listFontLangB.clear();
    for (int i = 0; i < game::AllLanguages::Count(); ++i) {
        list.listFontLangA.push_back(LanguageFont(i, false));
        list.listFontLangB.push_back(LanguageFont(i, true));
    }
}

}  // namespace content
