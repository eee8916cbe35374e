#include "game/ui/languages/AllLanguages.h"

namespace game {

std::vector<std::string> AllLanguages::topScore = {"SCORE"};
std::vector<std::string> AllLanguages::topNoName = {"No name"};
std::vector<std::string> AllLanguages::topDoubleCoin = {"Double coins"};
std::vector<std::string> AllLanguages::topLoading = {"Loading"};
std::vector<std::string> AllLanguages::topTopFriend = {"TOP FRIEND"};
std::vector<std::string> AllLanguages::topTopCountry = {"TOP COUNTRY"};
std::vector<std::string> AllLanguages::topTopWorld = {"TOP WORLD"};
std::vector<std::string> AllLanguages::topTopMultiplayer = {"MULTIPLAYER"};
std::vector<std::string> AllLanguages::topLoginFacebook = {"FACEBOOK LOG IN"};
std::vector<std::string> AllLanguages::topNoteGetStart = {"GET"};
std::vector<std::string> AllLanguages::topNoteGetEnd = {"COINS IMMEDIATELY"};

}  // namespace game
