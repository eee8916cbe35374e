/*
 * Shows a link card and posts it to the player's feed. Opening stores the fields for the later
 * post and displays title, description and link; the answer is then given by posting, by closing
 * or by a newer opening, whichever takes the callback first.
 */
#include "game/online/social/MessageShareCard.h"

#include "engine/ui/Text.h"
#include "game/online/social/FacebookController.h"
#include "game/online/social/SocialDialog.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void MessageShareCard::Open(const std::string& link, const std::string& title,
                            const std::string& description, const std::string& picture,
                            std::function<void(const std::string&)> answer,
                            const std::string& caption) {
    answer_.Give(R"({"cancelled":true})");  // an earlier card still open
    link_ = link;
    title_ = title;
    description_ = description;
    picture_ = picture;
    caption_ = caption;
    answer_.Set(std::move(answer));
    const int language = Modules::indexLanguage;
    if (textTitle)
        AllLanguages::SetLabel(*textTitle, title, language, false);
    if (textDescription)
        AllLanguages::SetLabel(*textDescription, description, language, true);
    if (textLink)
        textLink->SetText(link);
    SocialDialog::Label(textButton, AllLanguages::socialPost, false);
    SocialDialog::Open(gameObject());
}

void MessageShareCard::ButtonPostClick() {
    FacebookController* controller = FacebookController::Instance();
    if (!controller) {
        ButtonCloseClick();
        return;
    }
    GraphForm form;
    // Empty fields are left out of the form, so a card without caption and picture posts just
    // link, name and description. The list holds pointers, which avoids copying each string before
    // it is known to be needed.
    for (const auto& [name, value] : {std::pair<const char*, const std::string*>{"link", &link_},
                                      {"name", &title_},
                                      {"caption", &caption_},
                                      {"description", &description_},
                                      {"picture", &picture_}}) {
        if (!value->empty())
            form.emplace_back(name, *value);
    }
    // Taken before the card closes, so the callback lives on in the request alone. The caller gets
    // the network's raw body on success and a fixed error object on failure.
    auto answer = answer_.Take();
    controller->network().Post("/me/feed", form, [answer](const GraphAnswer& result) {
        if (answer)
            answer(result.ok() ? result.text : R"({"error":"not posted"})");
    });
    SocialDialog::Close(*this);
}

// Once the post has taken the callback, closing gives no answer and merely hides the card.
void MessageShareCard::ButtonCloseClick() {
    answer_.Give(R"({"cancelled":true})");
    SocialDialog::Close(*this);
}

}  // namespace game
