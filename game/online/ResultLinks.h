#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

namespace game {

/// The score server's lists a result page shows.
enum class TypeListTop { country, world, multiplayer };

/// What the result pages ask of the score client, the social network controller and the
/// advertising controller. Those fill these calls when they start; a call left empty reads as
/// "no answer", and the pages keep their loading indicators and log-in offer.
struct ResultLinks {
    /// The page's score post; the answer says whether the server accepted it.
    std::function<void(std::function<void(bool accepted)>)> postScore;
    /// One list request; the answer is the list body as received (empty on failure).
    std::function<void(TypeListTop, std::function<void(const std::string& body)>)> getList;
    /// A row's picture; the answer gets no sprite when the picture could not be had.
    std::function<void(const std::string& address, std::function<void(engine::Sprite)>)>
        loadPicture;

    /// Social network: logged in.
    std::function<bool()> socialLoggedIn;
    /// Clears the controller's post, fetch and rivals flags and drops the list it built.
    std::function<void()> socialReset;
    std::function<void()> socialPostScore;
    /// A score post of the controller has completed since this was last cleared (then clears it).
    std::function<bool()> socialTakePostDone;
    std::function<void()> socialGetScores;
    /// The friends list the controller built, once, when its fetch has completed; else null.
    std::function<engine::GameObject*()> socialTakeBuiltList;
    std::function<void(const std::vector<std::string>& permissions)> socialLogIn;

    /// A rewarded video that shows as soon as it has loaded; the answer is true once watched.
    std::function<void(std::function<void(bool rewarded)>)> requestRewardedVideo;

    static ResultLinks& Get();
};

}  // namespace game
