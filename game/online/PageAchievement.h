#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/online/ResultLinks.h"
#include "game/ui/UiPage.h"
#include "game/ui/languages/DesignedAlignments.h"
#include "game/ui/languages/MirroredLayout.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class EffectUpScore;

/// The leaderboard page: totals or the run just ended, the double-coins offer, the hero, and the
/// ranked lists of friends, the player's country, the world and the online racers.
class PageAchievement : public UiPage {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    TextRef textKey, textCoin;
    engine::Ref<EffectUpScore> textHighScore, textHighCoin;
    engine::Vector3 pointShowHero{0, 0, 0};
    engine::Vector3 scaleShowHero{1, 1, 1};
    engine::Ref<engine::Image> fbAvatar;
    TextRef fbName, fbScore, fbIndex;
    engine::Ref<engine::Button> doubleCoin;
    /// A list panel with a child "Content" holding one row "Item".
    engine::Prefab listTempFriend, listTempCountry, listTempWorld, listTempMultiplayer;
    /// One more row like "Item" (its children "Avatar", "Name", "Score", "Index").
    engine::Prefab listTempRow;
    ObjectRef parentListFriend, parentListCountry, parentListWorld, parentListMultiplayer;
    ObjectRef panelFBLogin;
    ObjectRef panelLoadingA, panelLoadingB, panelLoadingC, panelLoadingD;
    engine::Vector3 pointListFriend{0}, pointListCountry{0}, pointListWorld{0},
        pointListMultiplayer{0};
    ObjectRef fbController;
    ObjectRef panelTopCountry, panelTopWorld, panelTopMultiplayer;
    ObjectRef mainCharacter;
    engine::Color colorBlinkCoinA{1, 1, 1, 1}, colorBlinkCoinB{0, 1, 0, 1};
    engine::Color colorBlinkTextA{0, 0, 0, 1}, colorBlinkTextB{1, 1, 1, 1};
    std::vector<engine::Sprite> listAvatarCountry, listAvatarWorld, listAvatarMultiPlayer;
    bool statusPost = false;
    TextRef textPlay, textScore, textDoubleCoin, textNoName;
    TextRef textTopFriendA, textTopFriendB, textTopFriendC;
    TextRef textTopCountryA, textTopCountryB, textTopCountryC;
    TextRef textTopWorldA, textTopWorldB, textTopWorldC;
    TextRef textTopMultiplayerA, textTopMultiplayerB, textTopMultiplayerC;
    TextRef textLoginFB, textNoteBonus;
    TextRef textLoadingA, textLoadingB, textLoadingC, textLoadingD;

    std::string_view ComponentName() const override { return "PageAchievement"; }

    void CallStart();
    void DoubleCoins();
    void CallReward(bool rewarded);
    void BlinkDoubleCoin();
    void PostScoreFacebook();
    void GetScoreFacebook();
    void GetBoardScoreFacebook();
    void PostScoreWorld();
    void PostScore();
    void GetScoreCountry();
    /// The world list.
    void GetScore();
    void GetDataMultiplayer();
    void ButtonLoginFacebook();
    void ButtonTopFacebookClick();
    void ButtonTopCountryClick();
    void ButtonTopWorldClick();
    void ButtonTopMultiplayerClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonShopClick();
    void ChangeAllLanguage();

    /// A row's picture of the country (or world) list, and of the online-race list: stored at
    /// the row's index and shown in its avatar once loaded.
    void LoadImageCountry(TypeListTop list, const std::string& address, engine::GameObject& avatar,
                          std::size_t row);
    void LoadImageMultiplayer(const std::string& address, engine::GameObject& avatar,
                              std::size_t row);
    /// Builds one server list from a list body ("null" or empty: nothing, the indicator stays).
    void BuildList(TypeListTop list, const std::string& body);
    /// The built list of that kind, or null.
    engine::GameObject* BuiltList(TypeListTop list) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct ListSlot {
        ObjectRef* built;
        ObjectRef* loading;
        ObjectRef* parent;
        engine::Prefab* temp;
        engine::Vector3* point;
        std::vector<engine::Sprite>* avatars;
    };
    ListSlot Slot(TypeListTop list);
    void ShowHero(bool afterRun);
    void SetOffer(bool blinking);
    void ShowLoading(const ObjectRef& panel);
    void FillRow(engine::GameObject& row, const std::string& name, const std::string& avatar,
                 std::int64_t score, int index, TypeListTop list);
    void LoadImage(TypeListTop list, const std::string& address, engine::GameObject& avatar,
                   std::size_t row);
    void RequestList(TypeListTop list);
    void ShowTab(const ObjectRef& shown);
    void LeavePage(const ObjectRef& next);
    /// Answers of requests made before the page was last hidden are dropped.
    std::uint64_t opening_ = 0;
    std::int64_t openedFrame_ = -1;
    DesignedAlignments alignments_;
    MirroredLayout rowLayout_;
};

}  // namespace game
