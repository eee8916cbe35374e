#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {
class AudioSource;
class Camera;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

/// The heroes page: two tabs (heroes, boards), each with a big preview on a lit stage, a
/// horizontal list of turning 3D thumbnails built one row per physics step, a description and a
/// buy/select button that reads the price, SELECTED, UNLOCKED or, for a second, NOT ENOUGH.
class PageConstructHero : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    TextRef textKey, textCoin, textHighScore;
    ObjectRef panelBuyHero, panelBuySkis;
    TextRef textValueHero, textValueSkis;
    TextRef textNoteHero, textNoteSkis;
    ObjectRef contentHero, contentSkis;
    engine::Prefab itemTempHero, itemTempSkis;
    engine::Vector3 pointShowHero{0}, pointShowSkis{0}, pointShowThumHero{0}, pointShowThumSkis{0};
    engine::Vector3 scaleShowHero{1, 1, 1}, scaleShowSkis{1, 1, 1}, scaleShowThumHero{1, 1, 1},
        scaleShowThumSkis{1, 1, 1};
    engine::Color colorError{1, 0, 0, 1};
    std::vector<float> valueScrollHero, valueScrollSkis;
    std::vector<engine::AudioClipRef> audioHero;
    engine::Ref<engine::Image> iconHeroSale, iconSkisSale;
    engine::Color colorOriginButBuyHero{1, 1, 1, 1}, colorOriginButBuySkis{1, 1, 1, 1};
    std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000";
    ObjectRef heroChooseShow, skisChooseShow;
    std::string codeHeroChoose = "001", codeSkisChoose = "001";
    int indexChooseHero = 0;
    bool mesLoadListHero = false;
    int runLoadListHero = 0;
    int indexChooseSkis = 0;
    bool mesLoadListSkis = false;
    int runLoadListSkis = 0;
    bool showErrorHero = false, showErrorSkis = false;
    TextRef textCharactersA, textCharactersB, textHoverboardA, textHoverboardB, textPlay;

    // How the page is put together here.
    /// The scrolling lists (horizontal) and the width a row takes in them (reference units).
    engine::Ref<engine::ScrollRect> scrollHero, scrollSkis;
    float spaceRowHero = 120, spaceRowSkis = 120;
    /// The 3D stage of the previews and, per tab, where the list's thumbnails stand with the
    /// camera that draws them inside the list's viewport.
    ObjectRef stageShow, stageListHero, stageListSkis;
    engine::Ref<engine::Camera> cameraListHero, cameraListSkis;
    float thumbDistance = 10;
    /// The run's camera: the stage covers all it would draw, so it rests while the page shows.
    engine::Ref<engine::Camera> cameraBehind;
    /// The page's own source for the voice clips.
    engine::Ref<engine::AudioSource> audioSource;

    void CallStart();
    void ButtonBuyHeroClick(bool playAudio);
    void ButtonBuySkisClick(bool playAudio);
    void ButtonHeroClick(const std::string& codeHero);
    void ButtonSkisClick(const std::string& codeSkis);
    void ButtonCoinHeroClick();
    void ButtonCoinSkisClick();
    void LoadHeroChoose();
    void LoadSkisChoose();
    void LoadListHero();
    void LoadListSkis();
    void ResetButtonListHero(const std::string& codeActive);
    void ResetButtonListSkis(const std::string& codeActive);
    void ShowMessageErrorHero(const std::string& textError);
    void ShowMessageErrorSkis(const std::string& textError);
    void ResetValueOriginHero();
    void ResetValueOriginSkis();
    void PlayAudioHero(int index);
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void ChangeAllLanguage();

    /// The longest a row build has taken, in seconds (for the benchmark).
    double longestRowBuild = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Tab;
    Tab HeroTab();
    Tab SkisTab();
    void ShowTab(const Tab& tab, bool playAudio);
    void LoadList(const Tab& tab);
    void BuildRow(const Tab& tab);
    void ResetButtonList(const Tab& tab, const std::string& codeActive);
    void SetButtonLabel(const Tab& tab);
    void ButtonCoin(const Tab& tab);
    void ShowMessageError(const Tab& tab, const std::string& textError);
    void ResetValueOrigin(const Tab& tab);
    engine::GameObject* PlacePreview(const engine::Prefab& prefab);
    void ShowBadge(const engine::Ref<engine::Image>& image, const engine::Sprite& icon);

    std::int64_t openedFrame_ = -1;
};

}  // namespace game
