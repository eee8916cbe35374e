#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

// Coins a friend's invitation brings; Modules::coinBonusInvite holds the same amount.
constexpr int kInviteReward = 300;

}  // namespace

std::vector<std::string> AllLanguages::menuWaitMoment = {"Wait a moment..."};
std::vector<std::string> AllLanguages::menuTapToPlay = {"Tap to play"};
std::vector<std::string> AllLanguages::menuGetFree = {"Get free Keys, Hoverboard"};
std::vector<std::string> AllLanguages::menuOn = {"On"};
std::vector<std::string> AllLanguages::menuOff = {"Off"};
std::vector<std::string> AllLanguages::menuLow = {"Low"};
std::vector<std::string> AllLanguages::menuMedium = {"Medium"};
std::vector<std::string> AllLanguages::menuHigh = {"High"};
std::vector<std::string> AllLanguages::menuFriend = {"Friend"};
std::vector<std::string> AllLanguages::menuCountry = {"Country"};
std::vector<std::string> AllLanguages::menuApply = {"Apply"};
std::vector<std::string> AllLanguages::menuCancel = {"Cancel"};
std::vector<std::string> AllLanguages::menuUpVideo = {"SHARE VIDEO"};
std::vector<std::string> AllLanguages::menuMissions = {"MISSIONS"};
std::vector<std::string> AllLanguages::menuChallenge = {"CHALLENGE"};
std::vector<std::string> AllLanguages::menuTitleMissions = {"Collect items"};
std::vector<std::string> AllLanguages::menuTitleChallenge = {"Collect letters"};
std::vector<std::string> AllLanguages::menuNoMissions = {"No missions"};
std::vector<std::string> AllLanguages::menuNoChallenge = {"No challenge"};
std::vector<std::string> AllLanguages::menuNoteMissions = {"While running, you will see different items on your way. Pick them up, if you collect the neccessary number, you will be rewarded with the gift as shown above."};
std::vector<std::string> AllLanguages::menuNoteChallenge = {"While running, you will see the alphabet shown on the road. Pick them up, if you collect the full letters in the word above, you will be rewarded with a random gift."};
std::vector<std::string> AllLanguages::menuTopRun = {"TOP RUN"};
std::vector<std::string> AllLanguages::menuHero = {"HERO"};
std::vector<std::string> AllLanguages::menuShop = {"SHOP"};
std::vector<std::string> AllLanguages::menuOnline = {"ONLINE"};
std::vector<std::string> AllLanguages::menuPlay = {"PLAY"};
std::vector<std::string> AllLanguages::menuGetHoverboard = {"GET HOVERBOARD"};
std::vector<std::string> AllLanguages::menuGetKeys = {"GET KEYS"};
std::vector<std::string> AllLanguages::menuShare = {"SHARE"};
std::vector<std::string> AllLanguages::menuButtonShare = {"SHARE NOW"};
std::vector<std::string> AllLanguages::menuNoteShare = {"Share this game with your friends on your Facebook page to unlock <color=green>Stela</color> for free."};
std::vector<std::string> AllLanguages::menuInvite = {"INVITE"};
std::vector<std::string> AllLanguages::menuButtonInvite = {"INVITE NOW"};
std::vector<std::string> AllLanguages::menuFindOpponents = {"FIND OPPONENTS"};
std::vector<std::string> AllLanguages::menuRate = {"REVIEW"};
std::vector<std::string> AllLanguages::menuButtonRate = {"RATE"};
std::vector<std::string> AllLanguages::menuNoteRate = {"<color=green>Rate</color> and review."};
std::vector<std::string> AllLanguages::menuNoteHoverboard = {"Click the button below to get free <color=green>HOVERBOARD</color>."};
std::vector<std::string> AllLanguages::menuNoteKeys = {"Click the button below to get free <color=orange>KEYS</color>."};
std::vector<std::string> AllLanguages::menuPleaseWait = {"Please wait!"};
std::vector<std::string> AllLanguages::menuClickView = {"Click view"};
std::vector<std::string> AllLanguages::menuSetting = {"SETTINGS"};
std::vector<std::string> AllLanguages::menuLanguage = {"LANGUAGE"};
std::vector<std::string> AllLanguages::menuBGMusic = {"BACKGROUND MUSIC"};
std::vector<std::string> AllLanguages::menuActionSound = {"GAME SOUNDS"};
std::vector<std::string> AllLanguages::menuLevelEffect = {"LEVEL OF EFFECTS"};
std::vector<std::string> AllLanguages::menuSkyEffect = {"SKY EFFECTS"};
std::vector<std::string> AllLanguages::menuSensitivity = {"SENSITIVITY"};
std::vector<std::string> AllLanguages::menuCompititor = {"COMPETITOR\n(Need to reset)"};
std::vector<std::string> AllLanguages::menuCurvedWorld = {"CURVED WORLD"};
std::vector<std::string> AllLanguages::menuPrivacyPolicy = {"PRIVACY POLICY"};
std::vector<std::string> AllLanguages::menuQuitGame = {"QUIT GAME"};
std::vector<std::string> AllLanguages::menuMessageInvite = {"Come play this great game!"};
std::vector<std::string> AllLanguages::menuTitleInvite = {"INVITE FRIENDS"};

std::vector<std::string> AllLanguages::menuNoteInvite = {
    "Send out invitations to your friends <color=green>(" + std::to_string(kInviteReward) +
        " coins/ friend)</color>. The more friends you invite, the more coins you will get."};
std::vector<std::string> AllLanguages::menuInforDetail = {
    gameName + " is a fun, addicting, endless running game."};
std::vector<std::string> AllLanguages::menuInforStart = {"I scored"};
std::vector<std::string> AllLanguages::menuInforEnd = {"points, in " + gameName +
                                                       ", what about you?"};

}  // namespace game
