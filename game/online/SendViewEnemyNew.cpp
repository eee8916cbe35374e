/*
 * Shares the run picture through the network view's stream: a repeating capture keeps the newest
 * frame, WriteStream hands it over, and ReadStream shows it on the other side. CallStart must run
 * first, with isWriting already set, since it makes only the buffer for that side.
 */
#include "game/online/SendViewEnemyNew.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "game/online/RaceStats.h"
#include "game/online/ViewFrame.h"
#include "game/state/Modules.h"

namespace game {

void SendViewEnemyNew::CallStart() {
    statusSend = false;
    rectImage = {0, 0, float(widthImage), float(heighImage)};
    auto texture = view_frame::Blank(widthImage, heighImage);
    if (isWriting) {
        sendImage = texture;
        InvokeRepeating("UpdateSendImage", 0.1f, 0.1f, [this] { UpdateSendImage(); });
    } else {
        receiveImage = texture;
    }
}

void SendViewEnemyNew::UpdateSendImage() {
    if (!Modules::startViewOnline || view_frame::RoundTrip(scene()) > maxPing || !sendImage)
        return;
    // Overwrites a frame not yet written, so the stream carries the newest one; a failed capture
    // also withdraws it.
    byteImage = view_frame::Capture(myRender.get(), widthImage, heighImage, *sendImage);
    statusSend = !byteImage.empty();
}

void SendViewEnemyNew::WriteStream(std::vector<std::string>& items) {
    if (!Modules::startViewOnline || !statusSend)
        return;
    // Marks the frame as used, so a stream write between two captures adds nothing, which is why
    // ReadStream accepts an empty list.
    statusSend = false;
    items.push_back(byteImage);
    RaceStats::viewSent += 1;
}

void SendViewEnemyNew::ReadStream(const std::vector<std::string>& items) {
    if (!Modules::startViewOnline || !myImage || items.empty() || !receiveImage)
        return;
    byteImage = items.front();
    // A refused frame keeps the last picture on screen.
    if (!view_frame::Receive(byteImage, widthImage, heighImage, *receiveImage))
        return;
    myImage->SetSprite(engine::Sprite::Whole(receiveImage));
}

}  // namespace game
