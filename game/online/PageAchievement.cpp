/*
 * Runs the leaderboard page from opening to leaving. CallStart fills the totals or the last run's
 * figures, places the hero and starts timed calls, which go on checking until the social login,
 * the score post or a finished friends list is there. Slow answers come back through the callbacks
 * in ResultLinks; those requested here carry the value of opening_ and are ignored once that
 * counter has moved on. OnDisable ends the timers and advances the counter, so a hidden page does
 * no further work. The country, world and multiplayer lists reach this code only through Slot.
 */
#include "game/online/PageAchievement.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/ResultHero.h"
#include "game/progression/PageShopItems.h"
#include "game/state/Modules.h"
#include "game/state/TextLoading.h"
#include "game/ui/EffectUpScore.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

// Accepts an unassigned reference and does nothing, so a scene may leave out objects that the page
// would otherwise switch.
void Show(const PageAchievement::ObjectRef& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(const PageAchievement::TextRef& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

void CountUp(const engine::Ref<EffectUpScore>& effect, float value) {
    if (effect)
        effect->StartEffect(value);
}

// ButtonShopClick finds a child of the same name inside the shop container, so the name alone does
// not tell pages apart. Both callers ask after LeavePage has shown the main page and hidden this
// one. The result is null when the object or its component is missing.
PageMainGame* MainPage() {
    engine::GameObject* main = engine::GameObject::Find("MainCamera");
    return main ? main->GetComponent<PageMainGame>() : nullptr;
}

bool Active(const engine::Ref<engine::GameObject>& container) {
    return container && container->activeInHierarchy();
}

}  // namespace

void PageAchievement::Awake() {
    RegisterOperation("CallStart", [this] { CallStart(); });
    RegisterOperation("DoubleCoins", [this] { DoubleCoins(); });
    RegisterOperation("BlinkDoubleCoin", [this] { BlinkDoubleCoin(); });
    RegisterOperation("ButtonGoHomeClick", [this] { ButtonGoHomeClick(); });
    RegisterOperation("ButtonPlayClick", [this] { ButtonPlayClick(); });
    RegisterOperation("ButtonShopClick", [this] { ButtonShopClick(); });
}

void PageAchievement::OnEnable() {
    // Update hands this frame to BackPressedSince, so a back press is judged against the moment
    // the page appeared. CallStart records it again, because it may run later than the enabling or
    // on a page that is already showing.
    openedFrame_ = engine::Time::frameCount();
}

void PageAchievement::OnDisable() {
    // Hidden: no more timed calls, and answers still on their way find a newer opening.
    CancelInvoke();
    // A request made while opening_ was 3 finds 4 when its answer arrives after the page was
    // hidden, and drops it. CallStart advances the counter as well, so restarting a visible page
    // also cuts off its earlier requests.
    ++opening_;
}

void PageAchievement::Update() {
    if (BackPressedSince(openedFrame_))
        ButtonGoHomeClick();
}

void PageAchievement::CallStart() {
    ++opening_;
    openedFrame_ = engine::Time::frameCount();
    ChangeAllLanguage();
    // BlinkDoubleCoin reschedules itself without asking whether the offer still stands. A call
    // left from an earlier start would keep repainting the button after SetOffer(false) gave it
    // the resting colours.
    CancelInvoke("BlinkDoubleCoin");
    // Right after a run the two large counters show that run's score and coins, otherwise the
    // stored totals. The small coin text shows totalCoin in both cases. The flag is cleared
    // further down, so the next opening shows totals unless something sets it again.
    const bool afterRun = Modules::showScorePlay;
    const float score = afterRun ? Modules::scorePlayer : Modules::totalScore;
    const int coins = afterRun ? Modules::coinPlayer : Modules::totalCoin;
    SetOffer(afterRun);
    SetText(textKey, std::to_string(Modules::totalKey));
    SetText(textCoin, std::to_string(Modules::totalCoin));
    CountUp(textHighScore, score);
    CountUp(textHighCoin, static_cast<float>(coins));
    SetText(fbScore, std::to_string(engine::Mathf::RoundHalfEven(Modules::totalScore)));
    ShowHero(afterRun);
    Modules::showScorePlay = false;

    for (TypeListTop list : {TypeListTop::country, TypeListTop::world, TypeListTop::multiplayer}) {
        const ListSlot slot = Slot(list);
        // A list built on an earlier visit stays on view while a fresh one is requested, and
        // BuildList replaces it when rows arrive. Only a list that does not exist yet gets the
        // loading indicator.
        if (!*slot.built)
            ShowLoading(*slot.loading);
        else
            Show(*slot.loading, false);
    }

    if (!fbController)
        fbController = Modules::facebookController;
    ResultLinks& links = ResultLinks::Get();
    if (links.socialReset)
        links.socialReset();
    // A missing login link counts as logged out, which leaves the login panel showing in place of
    // the friends indicator.
    const bool loggedIn = links.socialLoggedIn && links.socialLoggedIn();
    Show(panelFBLogin, !loggedIn);
    if (loggedIn)
        ShowLoading(panelLoadingA);
    else
        Show(panelLoadingA, false);
    // The first two calls repeat themselves once a second until their condition holds, while the
    // third repeats every second for as long as the page stays open. Because they start now
    // whatever the login state, a player who logs in later needs no restart of the page.
    Invoke("PostScoreFacebook", 0, [this] { PostScoreFacebook(); });
    Invoke("GetScoreFacebook", 0, [this] { GetScoreFacebook(); });
    InvokeRepeating("GetBoardScoreFacebook", 0, 1, [this] { GetBoardScoreFacebook(); });

    // The post is sent before its waiting loop is scheduled. PostScoreWorld looks at statusPost
    // once a second and requests the server lists only when it is true.
    if (Active(Modules::containAchievement))
        PostScore();
    Invoke("PostScoreWorld", 0, [this] { PostScoreWorld(); });
}

// The button can be pressed only while it blinks. Turning the offer off paints the A colours but
// leaves a pending blink alone, so callers cancel that timer first.
void PageAchievement::SetOffer(bool blinking) {
    if (!doubleCoin)
        return;
    doubleCoin->SetInteractable(blinking);
    if (blinking) {
        BlinkDoubleCoin();
        return;
    }
    if (auto* image = doubleCoin->gameObject().GetComponent<engine::Image>())
        image->SetColor(colorBlinkCoinA);
    if (textDoubleCoin)
        textDoubleCoin->SetColor(colorBlinkTextA);
}

void PageAchievement::BlinkDoubleCoin() {
    if (!doubleCoin)
        return;
    auto* image = doubleCoin->gameObject().GetComponent<engine::Image>();
    // The button's current colour is the only memory of the blink phase. With the default colours
    // a white button with black text turns green with white text, and half a second later turns
    // back. Without an image the phase counts as A each time, so the text stays at colour B.
    const bool wasA = !image || image->color() == colorBlinkCoinA;
    if (image)
        image->SetColor(wasA ? colorBlinkCoinB : colorBlinkCoinA);
    if (textDoubleCoin)
        textDoubleCoin->SetColor(wasA ? colorBlinkTextB : colorBlinkTextA);
    Invoke("BlinkDoubleCoin", 0.5f, [this] { BlinkDoubleCoin(); });
}

void PageAchievement::DoubleCoins() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Modules::itemBonusViewAds = "DoubleCoins";
    ResultLinks& links = ResultLinks::Get();
    if (!links.requestRewardedVideo)
        return;  // no video to offer: the offer stays and keeps blinking
    // The video may end long after the page was left, so the opening is remembered and compared
    // before any reward is paid.
    const std::uint64_t opening = opening_;
    engine::Ref<PageAchievement> self(this);
    links.requestRewardedVideo([self, opening](bool rewarded) {
        if (self && self->opening_ == opening)
            self->CallReward(rewarded);
    });
}

// Pays out only for a rewarded video and while the page's container is active. With totalCoin 500
// and coinPlayer 40 the saved total becomes 540, while the large counter runs to 80, twice the
// run's coins.
void PageAchievement::CallReward(bool rewarded) {
    if (!rewarded || !Active(Modules::containAchievement))
        return;
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    SetText(textCoin, std::to_string(Modules::totalCoin));
    CountUp(textHighCoin, 2.0f * static_cast<float>(Modules::coinPlayer));
    // Must come before SetOffer(false), or the blink still waiting would colour the button again
    // and schedule the next one.
    CancelInvoke("BlinkDoubleCoin");
    SetOffer(false);
}

void PageAchievement::ShowHero(bool afterRun) {
    // The old hero goes before the container is checked, so no hero or stale reference is left
    // even when a new one cannot be placed. On the first opening the reference is empty, which
    // Remove accepts.
    ResultHero::Remove(mainCharacter.get());
    mainCharacter = {};
    engine::GameObject* container = Modules::containAchievement.get();
    if (!container)
        return;
    mainCharacter = afterRun ? ResultHero::PlaceStunned(*container, pointShowHero)
                             : ResultHero::PlaceIdle(*container, pointShowHero);
    if (mainCharacter) {
        mainCharacter->transform().SetLocalScale(scaleShowHero);
    }
}

// Restarts the indicator's text on each call, so it serves both for the first display and for
// BuildList, which calls it again when a body holds no rows.
void PageAchievement::ShowLoading(const ObjectRef& panel) {
    if (!panel)
        return;
    panel->SetActive(true);
    if (auto* loading = panel->GetComponentInChildren<TextLoading>())
        loading->CallStart();
}

// Friends.

void PageAchievement::PostScoreFacebook() {
    ResultLinks& links = ResultLinks::Get();
    // A missing link counts as not logged in, so the call comes back every second until a login
    // appears or OnDisable cancels it.
    if (!links.socialLoggedIn || !links.socialLoggedIn()) {
        Invoke("PostScoreFacebook", 1, [this] { PostScoreFacebook(); });
        return;
    }
    if (fbAvatar)
        fbAvatar->SetSprite(Modules::fbMyAvatar);
    SetText(fbName, Modules::fbName);
    SetText(fbScore, std::to_string(engine::Mathf::RoundHalfEven(Modules::totalScore)));
    SetText(fbIndex, "1");
    if (links.socialPostScore)
        links.socialPostScore();
}

void PageAchievement::GetScoreFacebook() {
    ResultLinks& links = ResultLinks::Get();
    // Waits for the post made by PostScoreFacebook. The friends' scores are requested once, in the
    // first round in which the link reports the post done.
    if (!links.socialTakePostDone || !links.socialTakePostDone()) {
        Invoke("GetScoreFacebook", 1, [this] { GetScoreFacebook(); });
        return;
    }
    if (links.socialGetScores)
        links.socialGetScores();
}

void PageAchievement::GetBoardScoreFacebook() {
    ResultLinks& links = ResultLinks::Get();
    engine::GameObject* list = links.socialTakeBuiltList ? links.socialTakeBuiltList() : nullptr;
    // Most rounds of this one-second timer may end here, since a null list means there is nothing
    // to show yet. The login and loading panels are hidden only once a list has been attached.
    if (!list || !parentListFriend)
        return;
    list->transform().SetParent(&parentListFriend->transform(), false);
    list->transform().SetLocalPosition(pointListFriend);
    Show(panelFBLogin, false);
    Show(panelLoadingA, false);
}

void PageAchievement::ButtonLoginFacebook() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    ResultLinks& links = ResultLinks::Get();
    // Nothing here waits for the outcome. The loop in PostScoreFacebook notices the login at its
    // next round, up to a second later.
    if (links.socialLogIn)
        links.socialLogIn({"user_friends", "public_profile", "email"});
}

// Tabs.

void PageAchievement::ShowTab(const ObjectRef& shown) {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Tabs are told apart by the address of the member, not by the object it refers to. Callers
    // must pass one of these four members itself; a copied reference would match none of them and
    // hide every list.
    for (const ObjectRef* parent :
         {&parentListFriend, &parentListCountry, &parentListWorld, &parentListMultiplayer})
        Show(*parent, parent == &shown);
}

void PageAchievement::ButtonTopFacebookClick() {
    ShowTab(parentListFriend);
}
void PageAchievement::ButtonTopCountryClick() {
    ShowTab(parentListCountry);
}
void PageAchievement::ButtonTopWorldClick() {
    ShowTab(parentListWorld);
}
void PageAchievement::ButtonTopMultiplayerClick() {
    ShowTab(parentListMultiplayer);
}

// Leaving.

void PageAchievement::LeavePage(const ObjectRef& next) {
    // The next page is switched on before this one goes off, so there is no moment between the two
    // calls with neither showing. Callers do their work on the next page afterwards.
    Show(next, true);
    Show(Modules::containAchievement, false);
}

void PageAchievement::ButtonGoHomeClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    LeavePage(Modules::containMainGame);
    if (Modules::statusGame == StatusGame::over) {
        if (PageMainGame* main = MainPage())
            main->ResetGame();
    }
}

void PageAchievement::ButtonPlayClick() {
    Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    // Set before ResetGame or CheckTapNow, so both run with the flag already true. It stays set
    // when no main page is found.
    Modules::autoTapPlay = true;
    LeavePage(Modules::containMainGame);
    PageMainGame* main = MainPage();
    if (!main)
        return;
    if (Modules::statusGame == StatusGame::over)
        main->ResetGame();
    else
        main->CheckTapNow();
}

void PageAchievement::ButtonShopClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    LeavePage(Modules::containShopItem);
    // Its texts, totals, best score and Buy buttons, as when it opens from the menu.
    engine::GameObject* camera = Modules::GetChildObject(Modules::containShopItem.get(), "MainCamera");
    if (auto* shop = camera ? camera->GetComponent<PageShopItems>() : nullptr)
        shop->CallStart();
}

void PageAchievement::ChangeAllLanguage() {
    const int index = Modules::indexLanguage;
    auto label = [&](const TextRef& text, const std::vector<std::string>& table) {
        if (text)
            alignments_.Relabel(*text, AllLanguages::Text(table, index), index, false);
    };
    label(textPlay, AllLanguages::menuPlay);
    label(textScore, AllLanguages::topScore);
    label(textDoubleCoin, AllLanguages::topDoubleCoin);
    label(textNoName, AllLanguages::topNoName);
    for (const TextRef* t : {&textTopFriendA, &textTopFriendB, &textTopFriendC})
        label(*t, AllLanguages::topTopFriend);
    for (const TextRef* t : {&textTopCountryA, &textTopCountryB, &textTopCountryC})
        label(*t, AllLanguages::topTopCountry);
    for (const TextRef* t : {&textTopWorldA, &textTopWorldB, &textTopWorldC})
        label(*t, AllLanguages::topTopWorld);
    for (const TextRef* t : {&textTopMultiplayerA, &textTopMultiplayerB, &textTopMultiplayerC})
        label(*t, AllLanguages::topTopMultiplayer);
    for (const TextRef* t : {&textLoadingA, &textLoadingB, &textLoadingC, &textLoadingD})
        label(*t, AllLanguages::topLoading);
    label(textLoginFB, AllLanguages::topLoginFacebook);
    // The player's own row above the friends list reads from the right in Arabic like the lists.
    if (fbIndex && fbIndex->transform().parent())
        rowLayout_.Apply(fbIndex->transform().parent()->gameObject(), index);
    // The figure stands between two translated fragments with the spaces supplied here, so a
    // translation can only choose the words before and after it.
    if (textNoteBonus)
        alignments_.Relabel(*textNoteBonus,
                            AllLanguages::Text(AllLanguages::topNoteGetStart, index) + " 10000 " +
                                AllLanguages::Text(AllLanguages::topNoteGetEnd, index),
                            index, false);
}

}  // namespace game
