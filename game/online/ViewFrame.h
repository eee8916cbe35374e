#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList2D.h"

namespace engine {
class RenderTexture;
class Scene;
}  // namespace engine

namespace game {

/// The opponent view's frames, shared by both senders.
namespace view_frame {

/// Milliseconds of round trip to the relay; 0 without a room service.
int RoundTrip(const engine::Scene& scene);
/// A width × height white picture.
std::shared_ptr<engine::PixelImage> Blank(int width, int height);
/// Copies the top-left width × height of what `render` last drew (black without one) into
/// `into` and returns it as JPEG.
std::string Capture(const engine::RenderTexture* render, int width, int height,
                    engine::PixelImage& into);
/// Checks a received frame (8 KiB at most, exactly width × height) and decodes it into `into`;
/// a refused one leaves `into` as it was and counts in the race figures.
bool Receive(const std::string& jpeg, int width, int height, engine::PixelImage& into);

}  // namespace view_frame
}  // namespace game
