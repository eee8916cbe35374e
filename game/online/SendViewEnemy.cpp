/*
 * Sends the owner's run picture to the room as a remote call about ten times a second and shows
 * the frames that arrive. Capture and display use separate buffers, because the call also comes
 * back to its sender.
 */
#include "game/online/SendViewEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/net/NetworkView.h"
#include "engine/net/RoomService.h"
#include "engine/ui/Image.h"
#include "game/online/RaceStats.h"
#include "game/online/ViewFrame.h"
#include "game/state/Modules.h"

namespace game {

void SendViewEnemy::OnEnable() {
    // OnEnable can run again after a disable; without this guard a second repeating call would be
    // started.
    if (made_)
        return;
    made_ = true;
    sendImage = view_frame::Blank(widthImage, heighImage);
    receiveImage = view_frame::Blank(widthImage, heighImage);
    InvokeRepeating("UpdateSendImage", 0.1f, 0.1f, [this] { UpdateSendImage(); });
}

void SendViewEnemy::UpdateSendImage() {
    auto* view = gameObject().GetComponent<engine::net::NetworkView>();
    auto* rooms = scene().FindService<engine::net::RoomService>();
    if (!Modules::startViewOnline || !view || !rooms || view_frame::RoundTrip(scene()) > maxPing)
        return;
    if (view->ownerActor != rooms->client().actorNumber())
        return;  // only the owner's copy captures
    const std::string jpeg = view_frame::Capture(myRender.get(), widthImage, heighImage, *sendImage);
    // Counts a frame only when the call reports success; an empty capture is not sent.
    if (!jpeg.empty() &&
        rooms->client().Call(view->viewID, "SendImage", engine::net::CallTarget::all, {jpeg}))
        RaceStats::viewSent += 1;
}

void SendViewEnemy::SendImage(std::int32_t sender, const std::string& jpeg) {
    auto* view = gameObject().GetComponent<engine::net::NetworkView>();
    if (!view || sender != view->ownerActor || !myImage)
        return;
    // A refused frame leaves the picture already shown in place.
    if (!view_frame::Receive(jpeg, widthImage, heighImage, *receiveImage))
        return;
    if (myImage->sprite().texture != receiveImage)
        myImage->SetSprite(engine::Sprite::Whole(receiveImage));
    else
        myImage->SetSprite(myImage->sprite());  // same texture, new pixels: draw again
}

}  // namespace game
