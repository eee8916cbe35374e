#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/platform/Web.h"
#include "engine/ui/Sprite.h"
#include "game/online/ResultLinks.h"

namespace game {

/// Answers the result pages' score server calls (post, the three lists, row pictures) through
/// the score client while it lives in the scene; it empties them again when it goes.
class ResultLinksClient : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    /// The player's score post; accepted when the server answers "Done" (or there is no device
    /// to post under, as the rival loader has it).
    void PostScore(std::function<void(bool accepted)> answer);
    /// One list as the server sends it; empty when it could not be had.
    void GetList(TypeListTop list, std::function<void(const std::string& body)> answer);
    /// A row picture cut as the rival panels cut theirs; no sprite when it could not be had.
    void LoadPicture(const std::string& address, std::function<void(engine::Sprite)> answer);

private:
    engine::Routine Posting(std::function<void(bool)> answer);
    engine::Routine Listing(TypeListTop list, std::function<void(const std::string&)> answer);
    engine::Routine Picture(std::string address, std::function<void(engine::Sprite)> answer);
    engine::Web& web();
};

}  // namespace game
