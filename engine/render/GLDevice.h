#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/FlatWeld.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

class Texture;

/// OpenGL 3.3 core backend. Needs a current context (the window makes one) for its whole life;
/// meshes and textures keep their buffers and are uploaded again when they change.
class GLDevice : public GraphicsDevice {
public:
    GLDevice();
    ~GLDevice() override;
    GLDevice(const GLDevice&) = delete;
    GLDevice& operator=(const GLDevice&) = delete;

    /// False when the shaders did not build (the reason is logged); nothing is drawn then.
    bool ok() const { return ok_; }

    void BeginPass(RenderTexture* target, int frameWidth, int frameHeight,
                   const Vector4& viewport) override;
    void Clear(const Color* color) override;
    void SetScissor(const Vector4* rect) override;
    void SetFrameUniforms(const FrameUniforms& uniforms) override;
    void Draw(const DrawCall& call) override;
    void DrawInstances(const DrawCall& call, const Matrix4* models, std::size_t count) override;
    void DrawSky(const Mesh& dome, const Material& material, const IndexRange* ranges,
                 std::uint32_t rangeCount) override;
    void DrawOverlay(const std::vector<DrawBatch2D>& batches, int width, int height) override;
    void EndFrame() override;
    bool ReadFrame(int width, int height, std::vector<std::uint8_t>& rgba) override;
    /// Reads into one of two pixel buffer objects, fenced, so the copy runs behind the GPU.
    bool BeginFrameRead(int width, int height) override;
    bool TakeFrameRead(bool wait, int& width, int& height, std::vector<std::uint8_t>& rgba) override;
    int frameReadsInFlight() const override;

private:
    struct FrameRead {
        unsigned buffer = 0;
        void* fence = nullptr;  // GLsync
        int width = 0, height = 0;
        std::size_t capacity = 0;
        std::uint64_t order = 0;  // 0: free
    };
    struct Programs;
    struct ImageEntry {
        unsigned texture = 0;
        std::uint64_t version = 0;
        std::int64_t lastFrame = 0;
    };

    void BindMesh(const Mesh& mesh, bool textured);
    /// Draws those parts of the bound mesh's indices in one call.
    void DrawRanges(const IndexRange* ranges, std::uint32_t count);
    struct WorldShader;
    /// The world program of one set of features, built on first use; null when it cannot be.
    WorldShader* WorldProgram(int variant);
    void UploadFrameUniforms(const WorldShader& shader);
    /// Program, blend, material and mesh of a world draw; null when there is nothing to draw.
    const WorldShader* PrepareDraw(const DrawCall& call, bool instanced);
    unsigned TextureId(const Texture& texture);
    unsigned ImageTexture(const PixelImage& image);
    void ApplyBlend(int blendMode, bool cullBack);

    std::uint64_t id_;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<Programs> programs_;
    bool ok_ = false;
    FrameUniforms frame_;
    Vector4 viewport_{0};
    bool hasScissor_ = false;
    Vector4 scissor_{0};  // pixels from the bottom-left, while hasScissor_
    int blendState_ = -1;  // last ApplyBlend state, -1 = unknown
    unsigned program_ = 0;  // the program in use
    std::uint64_t frameStamp_ = 0;  // counts SetFrameUniforms calls
    unsigned overlayVao_ = 0, overlayVbo_ = 0;
    unsigned instanceVbo_ = 0;
    std::vector<float> instanceData_;  // kept between frames
    struct WorldVertex {
        float position[3];
        float normal[3];
        float color[4];
        float uv[2];
    };
    std::vector<WorldVertex> uploadVertices_;      // scratch of a mesh upload, kept
    std::vector<std::uint32_t> uploadIndices_;     // scratch of a mesh upload, kept
    std::vector<WorldVertex> weldedVertices_;      // scratch of a mesh upload, kept
    FlatWeld weld_;
    std::vector<int> rangeCounts_;                 // scratch of a draw of index parts, kept
    std::vector<const void*> rangeStarts_;
    std::unordered_map<const PixelImage*, ImageEntry> images_;
    std::int64_t frameIndex_ = 0;
    FrameRead reads_[2];
    std::uint64_t readOrder_ = 0;
};

}  // namespace engine
