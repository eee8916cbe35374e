/*
 * Fetches a picture in a polling routine and puts it on an image if everything succeeded.
 */
#include "game/run/track/RivalAvatar.h"

namespace game {
namespace {
constexpr std::string_view kNone = "Null";
constexpr float kPollSeconds = 0.1f;
}  // namespace

// The url is taken by value because the routine outlives the call.
engine::Routine RivalAvatar::Load(engine::Web& web, std::string url,
                                  engine::Ref<engine::Image> target) {
    if (url.empty() || url == kNone)
        co_return;
    engine::WebRequestPtr request = web.GetPicture(url);
    while (!request->isDone)
        co_await engine::WaitForSeconds(kPollSeconds);
    // The target is tested after the wait, as it may be destroyed meanwhile.
    if (!request->ok() || !request->picture || !target)
        co_return;
    target->SetSprite(engine::Sprite::LowerLeft(request->picture, maxSide));
}

bool RivalAvatar::IsNoName(std::string_view name) {
    return name.empty() || name == kNone;
}

}  // namespace game
