#include "game/ui/languages/AllLanguages.h"

namespace game {

std::vector<std::string> AllLanguages::playBonus = {"BONUS"};
std::vector<std::string> AllLanguages::playRoad = {"ROAD"};
std::vector<std::string> AllLanguages::playWinTop = {"YOU"};
std::vector<std::string> AllLanguages::playLoseTop = {"YOU"};
std::vector<std::string> AllLanguages::playWinDown = {"WIN"};
std::vector<std::string> AllLanguages::playLoseDown = {"LOSE"};
std::vector<std::string> AllLanguages::playYouWin = {"YOU WIN"};
std::vector<std::string> AllLanguages::playYouLose = {"YOU LOSE"};
std::vector<std::string> AllLanguages::playCoins = {"coins"};
std::vector<std::string> AllLanguages::playWinXTimes = {"WIN ? TIMES"};
std::vector<std::string> AllLanguages::playBonusTitle = {"BONUS"};
std::vector<std::string> AllLanguages::playBonusButton = {"OKAY"};
std::vector<std::string> AllLanguages::playBonusContent = {"You get <color=orange>5000</color> coins and unlock the <color=green>Outspace SL</color> for the first time play."};
std::vector<std::string> AllLanguages::playHighScore = {"HIGH SCORE"};
std::vector<std::string> AllLanguages::playSwipeLeft = {"Swipe left"};
std::vector<std::string> AllLanguages::playSwipeRight = {"Swipe right"};
std::vector<std::string> AllLanguages::playSwipeUp = {"Swipe up"};
std::vector<std::string> AllLanguages::playSwipeDown = {"Swipe down"};
std::vector<std::string> AllLanguages::playUseHoverboard = {"Double tap to\nuse <color=lime>HOVERBOARD</color>"};
std::vector<std::string> AllLanguages::playUseHoverbike = {"To use <color=lime>HOVERBIKE</color>\nTap the button with the icon"};
std::vector<std::string> AllLanguages::playBeginMove = {"Gorgeous moves!\n<color=lime>Let's GO!</color>"};
std::vector<std::string> AllLanguages::playSaveMe = {"Save me!"};
std::vector<std::string> AllLanguages::playSetting = {"SETTINGS"};
std::vector<std::string> AllLanguages::playGoHome = {"HOME"};
std::vector<std::string> AllLanguages::playStartIn = {"Resume in"};
std::vector<std::string> AllLanguages::playKeyNeed = {"NEED KEYS:"};

}  // namespace game
