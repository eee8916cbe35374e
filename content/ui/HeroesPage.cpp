/*
 * Assembles the page where heroes and boards are bought and chosen, around one PageConstructHero
 * component. The component is created first, because each helper stores its labels, panels, lists
 * or cameras in that component's fields and binds its buttons to that component's methods. Control
 * then runs the other way: a press calls the component, which reaches the widgets through those
 * stored fields. The 3D stage is built far off in the world, outside the page's container, and its
 * cameras show through the clear middle of the page. Row size and spacing are shared constants, so
 * the rows, the scroll stops and the spacing given to the component agree.
 */
#include "content/ui/HeroesPage.h"

#include <algorithm>
#include <string>

#include "content/data/CatalogueData.h"
#include "content/ui/IconArt.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/ChangeImageClick.h"
#include "game/progression/PageConstructHero.h"
#include "game/state/ListResourcesGame.h"
#include "game/state/Modules.h"
#include "game/ui/EffectUpScore.h"
#include "game/ui/UiPage.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::PageConstructHero;

// Listed among the shown pages under its component's name.
class HeroesPageName : public game::UiPage {
public:
    std::string_view ComponentName() const override { return "PageConstructHero"; }
};

const Color kBar{0.1f, 0.12f, 0.22f, 0.95f};
const Color kTab{0.36f, 0.22f, 0.62f, 1};
const Color kBuy{0.16f, 0.62f, 0.3f, 1};
const Color kPlay{0.95f, 0.55f, 0.1f, 1};
const Color kStage{0.2f, 0.26f, 0.45f, 1};
const Color kList{0.12f, 0.14f, 0.26f, 1};

// Layout of the 480 × 800 page, from its centre, y up.
constexpr float kListY = -262;
// The 460 units of width show about four rows at a spacing of 112, and the 140 of height leave 4
// units above and below a row of 132. With its middle at -262 the list ends at -332, exactly where
// the bottom bar begins.
constexpr Vector2 kListSize{460, 140};
// The distance from one row's start to the next: a row is 104 wide, so 8 units stay free between
// neighbours. ScrollStops computes with this value and the component receives it as its row space;
// if the two differed, the stops would drift further off their rows with each row.
constexpr float kRowSpace = 112;
constexpr Vector2 kRowSize{104, 132};

// Where the 3D stage stands: far to the side of the track, seen only by the page's cameras.
const Vector3 kStageAt{4000, 0, 0};
// The two list cameras draw the same layers, so distance alone keeps one list's thumbnails out of
// the other's picture: the places lie 200 units apart in height.
const Vector3 kListHeroAt{4000, 200, 0};
const Vector3 kListSkisAt{4000, 400, 0};

// Returns the object so that the caller can put a label or a coin on it. The panel picture is the
// same for each button made here, and the colour tells them apart.
GameObject* Button(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                   const Color& color, std::function<void()> onClick) {
    GameObject* object = ui::Widget(parent, name, at, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(IconArt::Panel());
    image->SetColor(color);
    object->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    return object;
}

// The scroll positions that centre each row, clamped at the ends, so every row comes fully
// into view.
std::vector<float> ScrollStops(std::size_t rows) {
    std::vector<float> stops;
    // The whole width of the rows, each taking its spacing: 10 rows need 1120 units.
    const float content = kRowSpace * static_cast<float>(rows);
    // How far the content can travel under the view: 1120 - 460 = 660 for 10 rows. With 4 rows it
    // is 448 - 460 = -12, so there is nothing to scroll.
    const float range = content - kListSize.x;
    for (std::size_t i = 0; i < rows; ++i) {
        const float centre = kRowSpace * (static_cast<float>(i) + 0.5f);
        // A position runs from 0 (left end) to 1 (right end). With 10 rows, row 4 has its centre
        // at 504, giving (504 - 230) / 660 = 0.415; row 0 gives a negative value and is held at 0,
        // and row 9 gives 1.26 and is held at 1. When the rows fit in the view each stop is 0,
        // which also avoids dividing by a zero or negative range.
        stops.push_back(range <= 0 ? 0 : std::clamp((centre - kListSize.x / 2) / range, 0.0f, 1.0f));
    }
    return stops;
}

// Returns a recipe that runs later, once per row. The lambda keeps the bare pointer `operation`,
// so the text must outlive the prefab; the callers pass string literals, which do.
engine::Prefab RowTemplate(const char* operation) {
    return {"ItemRow", [operation](GameObject& row) {
                auto* rect = row.AddComponent<engine::RectTransform>();
                // Anchored to the middle of the content's left edge, so a row's position counts
                // from where the list starts and does not move when the content grows wider.
                rect->SetAnchors({0, 0.5f}, {0, 0.5f});
                rect->SetSizeDelta(kRowSize);
                auto* image = row.AddComponent<engine::Image>();
                auto* click = row.AddComponent<game::ChangeImageClick>();
                // Both states use the same frame picture; the colour makes the difference, gold
                // for one and faint white for the other.
                click->spriteFrontButton = IconArt::RowFrame();
                click->colorFontButton = ui::kGold;
                click->spriteOriginButton = IconArt::RowFrame();
                click->colorOriginButton = Color(1, 1, 1, 0.35f);
                image->SetSprite(click->spriteOriginButton);
                // Made without a picture; the click component keeps the pointer, so a badge can be
                // set on the row afterwards.
                engine::Image* badge = ui::Picture(&row, "Badge", {34, 46}, {34, 34}, {});
                click->badge = badge;
                // The press handler holds a reference it can test, not a raw pointer, so a press
                // that arrives after the component is gone does nothing.
                const engine::Ref<game::ChangeImageClick> ref(click);
                // Copied into a string that the handler owns, so the press does not depend on the
                // pointer captured above.
                const std::string name = operation;
                row.AddComponent<engine::Button>()->onClick.AddListener([ref, name] {
                    if (ref)
                        ref->ButtonClick(name);
                });
            }};
}

// One tab's list: a horizontal scroll view with its rows' content.
engine::ScrollRect* List(GameObject* panel, engine::Ref<GameObject>& content) {
    // Writes the rows' parent to `content` and returns the scroll view; TabPanel passes the
    // component's own field, so both ends of the list reach the component in one call.
    GameObject* view = ui::Widget(panel, "List", {0, kListY}, kListSize);
    view->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.08f));
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    GameObject* rows = ui::Widget(view, "Content", {0, 0}, {kListSize.x, kListSize.y});
    auto* rect = rows->GetComponent<engine::RectTransform>();
    // Anchor and pivot both sit at the middle of the left edge, so widening the content extends it
    // to the right and leaves the first row in place. The position is set again afterwards because
    // it is measured from the anchor that has just changed.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    scroll->SetContent(rect);
    content = rows;
    return scroll;
}

// A tab's panel: description, buy/select button with coin and label, badge and list.
GameObject* TabPanel(GameObject* page, const char* name, PageConstructHero& hero, bool heroes) {
    // `heroes` chooses both the coin handler and the set of fields that receives the widgets. The
    // two must stay matched: with the sets crossed, the component would write one tab's text and
    // price into the other tab's panel.
    GameObject* panel = ui::Fill(page, name);
    GameObject* note = ui::Widget(panel, "NoteBox", {0, -100}, {440, 86});
    note->AddComponent<engine::Image>()->SetColor(Color(0.08f, 0.1f, 0.2f, 0.85f));
    engine::Text* text =
        ui::Label(note, "TextNote", {0, 0}, {420, 80}, 15, ui::kInk, engine::TextAnchor::MiddleLeft);
    // The two methods must have the same signature, since a conditional expression needs one
    // common pointer type.
    const auto coin = heroes ? &PageConstructHero::ButtonCoinHeroClick
                             : &PageConstructHero::ButtonCoinSkisClick;
    GameObject* buy = Button(panel, "ButtonBuy", {0, -172}, {230, 54}, kBuy, ui::On(hero, coin));
    ui::Picture(buy, "Coin", {-82, 0}, {34, 34}, IconArt::Coin());
    engine::Text* value = ui::Label(buy, "TextValue", {16, 0}, {170, 44}, 24, ui::kInk);
    // Has no picture yet; the component gets the image below and can set one for the chosen item.
    engine::Image* badge = ui::Picture(panel, "IconSale", {150, 236}, {72, 72}, {});
    if (heroes) {
        hero.textNoteHero = text;
        hero.textValueHero = value;
        hero.iconHeroSale = badge;
        hero.scrollHero = List(panel, hero.contentHero);
    } else {
        hero.textNoteSkis = text;
        hero.textValueSkis = value;
        hero.iconSkisSale = badge;
        hero.scrollSkis = List(panel, hero.contentSkis);
    }
    return panel;
}

engine::Camera* StageCamera(GameObject* parent, const std::string& name, const Vector3& at,
                            float pitch, float fov, int mask, float depth, const Color& ground) {
    // The parent is given at creation and the position is set after it, in world space. This is
    // why callers pass kStageAt or a list's place plus an offset, not the offset alone.
    GameObject* object = engine::Scene::Current()->CreateGameObject(name, parent);
    object->transform().SetPosition(at);
    object->transform().SetEulerAngles(Vector3(pitch, 0, 0));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = fov;
    // Each camera clears to its own solid colour, so the stage and the lists get their backgrounds
    // without any scenery.
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->backgroundColor = ground;
    camera->cullingMask = mask;
    camera->depth = depth;
    return camera;
}

// The lit stage the big preview stands on and the two list views, hidden with the page.
void BuildStage(engine::Scene& scene, PageConstructHero& hero) {
    // Created without a parent, so hiding the page's container does not hide it. The component has
    // to switch it through stageShow.
    GameObject* stage = scene.CreateGameObject("HeroStage");
    stage->transform().SetPosition(kStageAt);
    const int heroLayer = engine::LayerMask::NameToLayer("TKW-Hero");
    // Bits of two layers joined into one mask for the list cameras. The stage camera gets the hero
    // layer alone, so list thumbnails on these layers stay out of the big view.
    const int rows = engine::LayerMask::Bit(engine::LayerMask::NameToLayer("Default")) |
                     engine::LayerMask::Bit(engine::LayerMask::NameToLayer("TKW-Night"));
    StageCamera(stage, "StageCamera", kStageAt + Vector3(0, 0.9f, -1), 4, 40,
                engine::LayerMask::Bit(heroLayer), 5, kStage);
    GameObject* floor = scene.CreateGameObject("StageFloor", stage);
    // Placed 8 units ahead, the same depth as pointShowHero and pointShowSkis, so the previews
    // stand over the middle of the disc.
    floor->transform().SetLocalPosition(Vector3(0, -0.05f, 8));
    floor->AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(
            engine::Meshes::Cylinder(2.2f, 0.1f, 32, Color(0.55f, 0.6f, 0.8f))),
        engine::Material::Create("Lit", Color(1, 1, 1)));
    // Without this the floor would stay on its initial layer, which the stage camera's mask leaves
    // out unless it is the hero layer.
    floor->SetLayer(heroLayer);
    // The floor, the cameras and both thumbnail parents hang below this object, so one switch
    // shows or hides them together.
    hero.stageShow = stage;

    GameObject* listHero = scene.CreateGameObject("ListHero", stage);
    listHero->transform().SetPosition(kListHeroAt);
    hero.cameraListHero =
        StageCamera(listHero, "ListCamera", kListHeroAt + Vector3(0, 2, 0), 8, 30, rows, 6, kList);
    GameObject* listSkis = scene.CreateGameObject("ListSkis", stage);
    listSkis->transform().SetPosition(kListSkisAt);
    hero.cameraListSkis =
        StageCamera(listSkis, "ListCamera", kListSkisAt + Vector3(0, 2, 0), 30, 30, rows, 6, kList);
    // Thumbnails stand under the list's own object, in front of its camera.
    hero.stageListHero = scene.CreateGameObject("ThumbsHero", listHero);
    hero.stageListSkis = scene.CreateGameObject("ThumbsSkis", listSkis);
    // Starts switched off, so its cameras draw nothing until the page is opened. This comes last,
    // after the children are in place.
    stage->SetActive(false);
}

// The bar is 56 high with its middle at 372, so it reaches exactly to the page's top edge at 400.
// Its number labels are left empty here and handed to the component to fill.
void TopBar(GameObject* page, PageConstructHero& hero) {
    GameObject* bar = ui::Widget(page, "TopBar", {0, 372}, {480, 56});
    bar->AddComponent<engine::Image>()->SetColor(kBar);
    ui::Picture(bar, "IconCoin", {-214, 0}, {30, 30}, IconArt::Coin());
    hero.textCoin = ui::Label(bar, "TextCoin", {-140, 0}, {110, 32}, 20, ui::kGold,
                              engine::TextAnchor::MiddleLeft);
    ui::Picture(bar, "IconKey", {-60, 0}, {30, 30}, IconArt::Key(), Color(0.45f, 0.8f, 1, 1));
    hero.textKey = ui::Label(bar, "TextKey", {0, 0}, {80, 32}, 20, ui::kInk,
                             engine::TextAnchor::MiddleLeft);
    ui::Picture(bar, "IconBest", {80, 0}, {30, 30}, IconArt::Trophy(), ui::kGold);
    hero.textHighScore = ui::Label(bar, "TextHighScore", {164, 0}, {130, 32}, 20, ui::kInk,
                                   engine::TextAnchor::MiddleLeft);
    // The best score counts up each time the page opens.
    hero.textHighScore->gameObject().AddComponent<game::EffectUpScore>()->timeEffect = 40;
}

// The tab methods take an argument, so they are wrapped in lambdas instead of being bound with
// ui::On. Each lambda checks its reference first, so a press after the component is gone does
// nothing. The buttons are 226 wide at -118 and 118, which leaves 10 units between them.
void Tabs(GameObject* page, PageConstructHero& hero) {
    GameObject* heroes = Button(page, "ButtonTabHero", {-118, 312}, {226, 46}, kTab,
                                [ref = engine::Ref<PageConstructHero>(&hero)] {
                                    if (ref)
                                        ref->ButtonBuyHeroClick(true);
                                });
    hero.textCharactersA = ui::Label(heroes, "Text", {0, 0}, {216, 40}, 18, ui::kInk);
    GameObject* boards = Button(page, "ButtonTabSkis", {118, 312}, {226, 46}, kTab,
                                [ref = engine::Ref<PageConstructHero>(&hero)] {
                                    if (ref)
                                        ref->ButtonBuySkisClick(true);
                                });
    hero.textHoverboardA = ui::Label(boards, "Text", {0, 0}, {216, 40}, 18, ui::kInk);
}

// Spans -400 to -332, from the page's bottom edge up to the lower edge of the list.
void BottomBar(GameObject* page, PageConstructHero& hero) {
    GameObject* bar = ui::Widget(page, "BottomBar", {0, -366}, {480, 68});
    bar->AddComponent<engine::Image>()->SetColor(kBar);
    ui::MakeRoundButton(bar, "ButtonHome", {-180, 0}, 56, IconArt::Arrow(0), kTab,
                        ui::On(hero, &PageConstructHero::ButtonGoHomeClick));
    GameObject* play =
        Button(bar, "ButtonPlay", {0, 0}, {200, 54}, kPlay, ui::On(hero, &PageConstructHero::ButtonPlayClick));
    hero.textPlay = ui::Label(play, "TextPlay", {0, 0}, {190, 48}, 26, ui::kInk);
    ui::MakeRoundButton(bar, "ButtonRank", {180, 0}, 56, IconArt::Trophy(), kTab,
                        ui::On(hero, &PageConstructHero::ButtonRankClick));
}

}  // namespace

void BuildHeroesPage(GameObject& container, engine::Camera* behind) {
    engine::Scene& scene = container.scene();
    GameObject* camera = scene.CreateGameObject("MainCamera", &container);
    // Must come before the builders below, which all write into this component.
    auto* hero = camera->AddComponent<PageConstructHero>();
    camera->AddComponent<HeroesPageName>();
    hero->audioSource = camera->AddComponent<engine::AudioSource>();
    hero->cameraBehind = behind;
    game::Modules::containHeroConstruct = &container;

    // Opaque bars around a clear middle: the stage's cameras show through it.
    TopBar(&container, *hero);
    Tabs(&container, *hero);
    hero->panelBuyHero = TabPanel(&container, "PanelBuyHero", *hero, true);
    hero->panelBuySkis = TabPanel(&container, "PanelBuySkis", *hero, false);
    // Both panels fill the same area, so one has to start hidden; the heroes tab is the one first
    // seen.
    hero->panelBuySkis->SetActive(false);
    BottomBar(&container, *hero);

    // The name is what each row's press hands to ChangeImageClick, and it is the one difference
    // between the two templates.
    hero->itemTempHero = RowTemplate("ButtonHeroClick");
    hero->itemTempSkis = RowTemplate("ButtonSkisClick");
    // Has to be the same spacing that ScrollStops uses, or the stops below would not centre the
    // rows.
    hero->spaceRowHero = hero->spaceRowSkis = kRowSpace;
    // The catalogue may not be published yet while the scene is being built.
    hero->valueScrollHero = ScrollStops(HeroRows().size());
    hero->valueScrollSkis = ScrollStops(BoardRows().size());
    hero->pointShowHero = Vector3(0, 0, 8);
    hero->scaleShowHero = Vector3(0.8f);
    hero->pointShowSkis = Vector3(0, 0.25f, 8);
    hero->scaleShowSkis = Vector3(0.75f);
    hero->pointShowThumHero = Vector3(0, -1.9f, 0);
    hero->scaleShowThumHero = Vector3(1.45f);
    hero->pointShowThumSkis = Vector3(0, 0, 0);
    hero->scaleShowThumSkis = Vector3(2.1f);
    hero->thumbDistance = 10;
    // One shout per hero, by list position; a missing file leaves that hero silent.
    for (const HeroRow& row : HeroRows())
        hero->audioHero.push_back(engine::AudioClip::Load(
            game::ListResourcesGame::SoundsFolder() / (row.voice + ".wav")));
    BuildStage(scene, *hero);
}

}  // namespace content
