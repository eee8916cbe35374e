#include "game/ui/languages/AllLanguages.h"

namespace game {

std::vector<std::string> AllLanguages::otherNewHighScore = {"NEW HIGH SCORE"};
std::vector<std::string> AllLanguages::otherTapContinue = {"Tap to continue"};
std::vector<std::string> AllLanguages::otherTapOpen = {"Tap to open!"};
std::vector<std::vector<std::string>> AllLanguages::otherNameItemBonus = {
    {"COIN PACKAGE"},
    {"KEY PACKAGE"},
    {"HOVERBOARD"},
    {"HEADSTART"},
    {"SCOREBOOSTER"},
};
std::vector<std::vector<std::string>> AllLanguages::otherInfoItemBonus = {
    {"You can use it to shop for items and upgrades."},
    {"Helps you revive when you crash."},
    {"Double-click to use when you are running."},
    {"Lets you use HOVERBIKE at any time."},
    {"Boost your score on the go."},
};
std::vector<std::string> AllLanguages::notifiContent = {"You can be the best! Hurry back and put your skills at test!"};

std::vector<std::string> AllLanguages::notifiTitle = {gameName};

}  // namespace game
