/*
 * Posts the score, waits until the post is accepted and then turns the answers for the country,
 * world and multiplayer lists into rows on screen. Control runs from PostScore through the
 * one-second loop in PostScoreWorld to RequestList, BuildList, FillRow and finally LoadImage. Slot
 * maps a list kind to the members it uses, which lets one code path serve all three lists. Each
 * callback compares opening_ with the value captured at the request, so an answer for an earlier
 * opening changes nothing.
 */
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/PageAchievement.h"
#include "game/online/protocol/PlayerListBody.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

// The leaderboard's server lists: the page's own score post, then the lists it waits for.

namespace game {

namespace {

void Show(const PageAchievement::ObjectRef& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// A container that was never assigned counts as inactive.
bool Active(const engine::Ref<engine::GameObject>& container) {
    return container && container->activeInHierarchy();
}

void SetChildText(engine::GameObject& row, std::string_view child, const std::string& value) {
    engine::GameObject* o = Modules::GetChildObject(&row, child);
    if (auto* text = o ? o->GetComponent<engine::Text>() : nullptr)
        text->SetText(value);
}

// Without a score client the rivals of the coming run stand for the country list: they are the
// country's players at or above the player's best, best first.
std::string RivalsBody() {
    // The three arrays run in parallel, so the shortest sets the number of rows: 5 names, 5 scores
    // and 4 pictures give 4 rows, ranked 1 to 4. The result is written as a list body so that it
    // passes through BuildList like a server answer.
    std::vector<protocol::PlayerRow> rows;
    const std::size_t n = std::min(
        {Modules::fbNameEnemy.size(), Modules::fbHighScore.size(), Modules::fbAvatarEnemy.size()});
    for (std::size_t i = 0; i < n; ++i)
        rows.push_back({Modules::fbNameEnemy[i], Modules::fbAvatarEnemy[i],
                        static_cast<std::int64_t>(Modules::fbHighScore[i]),
                        static_cast<int>(i) + 1});
    return protocol::PlayerListBody::Write(rows);
}

}  // namespace

// Returns pointers into this page, so a slot must not outlive it, and writing through one changes
// the page itself. The values follow the field order of ListSlot: built, loading, parent, temp,
// point, avatars. Country sits after the switch, so each path returns a filled slot. panelLoadingA
// is absent because it belongs to the friends list.
PageAchievement::ListSlot PageAchievement::Slot(TypeListTop list) {
    switch (list) {
        case TypeListTop::world:
            return {&panelTopWorld, &panelLoadingB,  &parentListWorld,
                    &listTempWorld, &pointListWorld, &listAvatarWorld};
        case TypeListTop::multiplayer:
            return {&panelTopMultiplayer, &panelLoadingD,        &parentListMultiplayer,
                    &listTempMultiplayer, &pointListMultiplayer, &listAvatarMultiPlayer};
        case TypeListTop::country:
            break;
    }
    return {&panelTopCountry, &panelLoadingC,    &parentListCountry,
            &listTempCountry, &pointListCountry, &listAvatarCountry};
}

engine::GameObject* PageAchievement::BuiltList(TypeListTop list) const {
    // Slot is not const because it hands out writable pointers. The cast is used here only to read
    // one of them.
    return const_cast<PageAchievement*>(this)->Slot(list).built->get();
}

void PageAchievement::PostScore() {
    ResultLinks& links = ResultLinks::Get();
    if (!links.postScore) {
        statusPost = true;  // nothing to post to: the lists come from what the game holds
        return;
    }
    const std::uint64_t opening = opening_;
    engine::Ref<PageAchievement> self(this);
    // A refused post leaves statusPost false, so PostScoreWorld keeps waiting and no list is
    // requested.
    links.postScore([self, opening](bool accepted) {
        if (self && self->opening_ == opening)
            self->statusPost = accepted;
    });
}

void PageAchievement::PostScoreWorld() {
    if (!statusPost) {
        Invoke("PostScoreWorld", 1, [this] { PostScoreWorld(); });
        return;
    }
    // The loop ends here without scheduling itself again if the page's container is no longer
    // active.
    if (!Active(Modules::containAchievement))
        return;
    GetScoreCountry();
    GetScore();
    GetDataMultiplayer();
}

void PageAchievement::RequestList(TypeListTop list) {
    ResultLinks& links = ResultLinks::Get();
    // Without a list source only the country list has a local substitute. The other two keep
    // whatever CallStart left showing, which is the loading indicator if they were never built.
    if (!links.getList) {
        if (list == TypeListTop::country)
            BuildList(list, RivalsBody());
        return;
    }
    engine::Ref<PageAchievement> self(this);
    const std::uint64_t opening = opening_;
    links.getList(list, [self, list, opening](const std::string& body) {
        if (self && self->opening_ == opening)
            self->BuildList(list, body);
    });
}

void PageAchievement::GetScoreCountry() {
    RequestList(TypeListTop::country);
}
void PageAchievement::GetScore() {
    RequestList(TypeListTop::world);
}
void PageAchievement::GetDataMultiplayer() {
    RequestList(TypeListTop::multiplayer);
}

void PageAchievement::BuildList(TypeListTop list, const std::string& body) {
    const ListSlot slot = Slot(list);
    const std::vector<protocol::PlayerRow> rows = protocol::PlayerListBody::Read(body);
    // Returning before anything is cleared keeps an earlier list and its pictures intact when the
    // new body has no rows.
    if (rows.empty()) {
        ShowLoading(*slot.loading);  // "null", empty or nothing readable: the indicator stays
        return;
    }
    // The pictures are stored by position, so they are dropped together with the rows they
    // belonged to.
    slot.avatars->clear();
    if (*slot.built)
        scene().Destroy(slot.built->get());
    *slot.built = {};
    // This return and the one for a missing "Content" or "Item" leave the loading panel as it was,
    // because it is hidden only after the whole list has been laid out.
    if (!*slot.temp || !*slot.parent)
        return;
    engine::GameObject* panel = scene().Instantiate(*slot.temp, slot.parent->get());
    *slot.built = panel;
    engine::GameObject* content = Modules::GetChildObject(panel, "Content");
    engine::GameObject* item = Modules::GetChildObject(content, "Item");
    if (!content || !item)
        return;
    auto* itemRect = item->GetComponent<engine::RectTransform>();
    // An "Item" 60 units high gives a step of 64, so the third row, with placed equal to 2, sits
    // 128 below the first. Without a RectTransform the step is 0.
    const engine::Vector2 top = itemRect ? itemRect->anchoredPosition() : engine::Vector2(0);
    // Rows stack downwards from the first, a little apart.
    const float step = itemRect ? itemRect->sizeDelta().y + 4 : 0;
    int placed = 0;
    for (const protocol::PlayerRow& row : rows) {
        // The panel already contains its first row, so that one is reused and only the later ones
        // are created. placed counts rows that really exist, so a row that could not be created
        // leaves no gap.
        engine::GameObject* line = placed == 0 ? item : scene().Instantiate(listTempRow, content);
        if (!line)
            continue;
        if (auto* rect = line->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(top - engine::Vector2(0, step * static_cast<float>(placed)));
        ++placed;
        // FillRow takes an index from zero and adds one for display, so rank 1 goes in as 0 and is
        // shown as "1".
        FillRow(*line, row.name, row.avatar, row.score, row.rank - 1, list);
    }
    // The content only ever grows: ten rows at a step of 64 need 640 units, and a taller designed
    // height is kept.
    if (auto* contentRect = content->GetComponent<engine::RectTransform>())
        contentRect->SetSizeDelta(engine::Vector2(
            contentRect->sizeDelta().x,
            std::max(contentRect->sizeDelta().y, step * static_cast<float>(placed))));
    panel->transform().SetLocalPosition(*slot.point);
    Show(*slot.loading, false);
}

void PageAchievement::FillRow(engine::GameObject& row, const std::string& name,
                              const std::string& avatar, std::int64_t score, int index,
                              TypeListTop list) {
    // Tints every second row by rank rather than by position on screen: ranks 2, 4 and 6 have the
    // odd indexes 1, 3 and 5.
    if (index % 2 == 1) {
        if (auto* background = row.GetComponent<engine::Image>())
            background->SetColor(Modules::colorListLine);
    }
    const int language = Modules::indexLanguage;
    // A missing name can arrive as an empty string or as the word "Null"; both show the translated
    // placeholder.
    const bool noName = name.empty() || name == "Null";
    engine::GameObject* nameObject = Modules::GetChildObject(&row, "Name");
    if (auto* text = nameObject ? nameObject->GetComponent<engine::Text>() : nullptr) {
        // The row's own font; the language only guides the shaping of its words.
        text->SetText(noName ? AllLanguages::Text(AllLanguages::topNoName, language) : name);
        text->SetLanguage(AllLanguages::ShapingTag(language));
    }
    SetChildText(row, "Score", std::to_string(score));
    SetChildText(row, "Index", std::to_string(index + 1));
    rowLayout_.Apply(row, language);
    engine::GameObject* picture = Modules::GetChildObject(&row, "Avatar");
    if (!picture)
        return;
    // The placeholder picture stays for good when the row has no address, no loader is available
    // or the loading fails.
    if (auto* image = picture->GetComponent<engine::Image>())
        image->SetSprite(Modules::iconAvatarNull);
    std::vector<engine::Sprite>& avatars = *Slot(list).avatars;
    // The entry is added even for a player without a picture, so that later rows keep their own
    // positions. The index passed on is that of the entry just added.
    avatars.emplace_back();
    if (!Active(Modules::containAchievement) || avatar == "Null" || avatar.empty())
        return;
    if (list == TypeListTop::multiplayer)
        LoadImageMultiplayer(avatar, *picture, avatars.size() - 1);
    else
        LoadImageCountry(list, avatar, *picture, avatars.size() - 1);
}

void PageAchievement::LoadImageCountry(TypeListTop list, const std::string& address,
                                       engine::GameObject& avatar, std::size_t row) {
    LoadImage(list, address, avatar, row);
}

void PageAchievement::LoadImageMultiplayer(const std::string& address, engine::GameObject& avatar,
                                           std::size_t row) {
    LoadImage(TypeListTop::multiplayer, address, avatar, row);
}

void PageAchievement::LoadImage(TypeListTop list, const std::string& address,
                                engine::GameObject& avatar, std::size_t row) {
    ResultLinks& links = ResultLinks::Get();
    if (!links.loadPicture)
        return;
    engine::Ref<PageAchievement> self(this);
    engine::Ref<engine::GameObject> target(&avatar);
    const std::uint64_t opening = opening_;
    links.loadPicture(address, [self, target, opening, list, row](engine::Sprite picture) {
        // The picture may arrive after the page was reopened or after BuildList replaced the rows,
        // so the page, the opening and the target are all checked again here.
        if (!self || self->opening_ != opening || !target || !picture)
            return;
        // Other players choose their pictures: at most 128 × 128 is shown, from the lower left.
        const int w = std::min(picture.texture->width, 128);
        const int h = std::min(picture.texture->height, 128);
        // The vertical offset counts from the top edge, so the lower part is kept by skipping
        // height - h. A 300 × 200 picture gives (0, 72, 128, 128), while one of 64 × 64 gives (0,
        // 0, 64, 64) and is shown whole.
        picture.rect = engine::Vector4(0, static_cast<float>(picture.texture->height - h),
                                       static_cast<float>(w), static_cast<float>(h));
        std::vector<engine::Sprite>& avatars = *self->Slot(list).avatars;
        // A newer, shorter list may have replaced the one this position was taken from.
        if (row < avatars.size())
            avatars[row] = picture;
        if (auto* image = target->GetComponent<engine::Image>())
            image->SetSprite(picture);
    });
}

}  // namespace game
