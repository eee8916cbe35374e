/*
 * Renders no pixels, but remembers one colour per render texture: BeginPass gives the target its
 * NullTarget, Clear fills it, and ReadRGB repeats that colour for every pixel.
 */
#include "engine/render/NullDevice.h"

#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Keeps one colour for the whole picture, so read-back sizes and clear colours stay true.
class NullTarget : public RenderTargetGpu {
public:
    NullTarget(int width, int height) : width_(width), height_(height) {}
    std::vector<std::uint8_t> ReadRGB() override {
        std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 3);
        for (std::size_t i = 0; i < out.size(); i += 3) {
            out[i] = rgb_[0];
            out[i + 1] = rgb_[1];
            out[i + 2] = rgb_[2];
        }
        return out;
    }
    void Fill(const Color& c) {
        const float v[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i) {
            // Clamping first keeps the byte in range; adding 0.5 rounds, so 0.5 gives 128 and 1
            // gives 255.
            rgb_[i] = static_cast<std::uint8_t>(glm::clamp(v[i], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }

private:
    int width_, height_;
    std::uint8_t rgb_[3] = {0, 0, 0};
};

}  // namespace

void NullDevice::BeginPass(RenderTexture* target, int, int, const Vector4&) {
    target_ = target;
    // An existing NullTarget keeps its colour between passes; an empty or different gpu object is
    // replaced by a black one.
    if (target && !dynamic_cast<NullTarget*>(target->gpu.get())) {
        target->gpu = std::make_unique<NullTarget>(target->width(), target->height());
    }
}

void NullDevice::Clear(const Color* color) {
    // The unchecked cast relies on BeginPass having put a NullTarget there.
    if (target_ && color)
        static_cast<NullTarget*>(target_->gpu.get())->Fill(*color);
}

}  // namespace engine
