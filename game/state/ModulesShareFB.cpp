/*
 * Builds the share title, link and description from the static fields of Modules and offers them
 * in two ways: through the shareLinkDialog hook, which gets RewardShareFB as its callback, or as a
 * feed address opened with OpenURL, which carries no callback. The reward adds codeHeroReward to
 * listHeroUnlock and saves the list. That same list is what CheckReceivedFB searches, so no
 * separate flag records the reward.
 */
#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/platform/App.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlCoding.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

// Sharing the game on the social network, rewarded once with a hero.

namespace game {
namespace {

const std::string& Text(const std::vector<std::string>& table) {
    return AllLanguages::Text(table, Modules::indexLanguage);
}

std::string ShareTitle() {
    return "Tebrisk";
}

std::string ShareDescription() {
    return Text(AllLanguages::menuInforDetail) + ". " + Modules::ShareScoreText();
}

}  // namespace

std::string Modules::ShareScoreText() {
    // At the stream's default of six digits, a floating-point score of 1234567 would read
    // 1.23457e+06.
    std::ostringstream score;
    // Whole scores up to a billion print in full.
    score << std::setprecision(9) << totalScore;
    return Text(AllLanguages::menuInforStart) + " " + score.str() + " " +
           Text(AllLanguages::menuInforEnd);
}

void Modules::ClickShareFB() {
    if (!hooks.shareLinkDialog)
        return;
    hooks.shareLinkDialog(linkChange + linkStoreGame, ShareTitle(), ShareDescription(),
                          linkIconGame, RewardShareFB);
}

void Modules::RewardShareFB(const std::string&) {
    // A repeated share finds the code already listed and stops here, so the list gains no
    // duplicate.
    if (CheckReceivedFB())
        return;
    listHeroUnlock.push_back(codeHeroReward);
    SaveListHeroUnlock();
}

bool Modules::CheckReceivedFB() {
    return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), codeHeroReward) !=
           listHeroUnlock.end();
}

std::string Modules::ShareFeedAddress() {
    const std::pair<const char*, std::string> fields[] = {
        {"app_id", engine::Settings::GetString("social.appId", "")},
        {"link", linkChange + linkStoreGame},
        {"picture", linkIconGame},
        {"name", ShareScoreText()},
        {"caption", ShareTitle()},
        {"description", ShareDescription()},
        {"redirect_uri",
         engine::Settings::GetString("social.homePage", "https://www.facebook.com/")},
    };
    std::string address =
        engine::Settings::GetString("social.feedDialog", "https://www.facebook.com/dialog/feed");
    // The configured address may already hold a query: after "feed?a=1" the first field joins with
    // '&', after plain "feed" with '?'.
    char separator = address.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : fields) {
        address += separator + std::string(name) + "=" + engine::PercentEncode(value);
        separator = '&';
    }
    return address;
}

void Modules::ClickShareFBOld() {
    engine::App::OpenURL(ShareFeedAddress());
}

}  // namespace game
