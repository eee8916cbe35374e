#include "game/ui/languages/AllLanguages.h"

namespace game {

std::vector<std::string> AllLanguages::shopButtonBuy = {"BUY"};
std::vector<std::string> AllLanguages::shopBuyItem = {"BUY ITEMS"};
std::vector<std::string> AllLanguages::shopUpgrades = {"UPGRADES"};
std::vector<std::string> AllLanguages::shopSingleUse = {"SINGLE USE"};
std::vector<std::string> AllLanguages::shopTotal = {"Total:"};
std::vector<std::string> AllLanguages::shopUseRight = {"Use right after purchase"};
std::vector<std::string> AllLanguages::shopNotEnough = {"Not enough coin"};
std::vector<std::string> AllLanguages::shopMaxLevel = {"Maximum level"};
std::vector<std::string> AllLanguages::shopMaxNumber = {"Maximum number"};
std::vector<std::string> AllLanguages::shopHoverboard = {"HOVERBOARD"};
std::vector<std::string> AllLanguages::shopChestBox = {"CHEST BOX"};
std::vector<std::string> AllLanguages::shopHeadStart = {"HEADSTART"};
std::vector<std::string> AllLanguages::shopScoreBooster = {"SCOREBOOSTER"};
std::vector<std::string> AllLanguages::shopJetpack = {"JETPACK"};
std::vector<std::string> AllLanguages::shopSneaker = {"SUPER SNEAKER"};
std::vector<std::string> AllLanguages::shopCoinMagnet = {"COIN MAGNET"};
std::vector<std::string> AllLanguages::shop2xMultiplier = {"2X MULTIPLIER"};
std::vector<std::string> AllLanguages::shopHoverbike = {"HOVERBIKE"};
std::vector<std::string> AllLanguages::shopDetailUpgrades = {"Increase time to use"};
std::vector<std::string> AllLanguages::shopDetailHoverboard = {"If you hit an object while riding a hoverboard, your run won't end."};
std::vector<std::string> AllLanguages::shopDetailChestbox = {"It is a mystery gift box, with ramdom prizes inside, such as, coins, keys, hoverboards and more."};
std::vector<std::string> AllLanguages::shopDetailHeadstart = {"Lets you use HOVERBIKE at any time."};
std::vector<std::string> AllLanguages::shopDetailScoreBooster = {"Boost your score while running."};

}  // namespace game
