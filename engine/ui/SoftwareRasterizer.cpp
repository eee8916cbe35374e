/*
 * Draws a 2D draw list into an RGBA byte image on the CPU. For each batch, Draw works out a pixel
 * range and an optional texture, then hands the vertices over in threes to DrawTriangle, which
 * tests pixel by pixel, interpolates colour and uv, and blends over the target. Triangles are
 * drawn in list order, so later ones cover earlier ones.
 */
#include "engine/ui/SoftwareRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

using Rgba = std::array<float, 4>;

// Coordinates past the border repeat the edge texel, so Sample may ask for neighbours outside the
// image. The image must be at least one texel in each direction, which Draw checks.
Rgba Texel(const PixelImage& img, int x, int y) {
    x = std::clamp(x, 0, img.width - 1);
    y = std::clamp(y, 0, img.height - 1);
    const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Bilinear sample at a uv (0..1, v down) with texel centres at half-integers.
Rgba Sample(const PixelImage& img, Vector2 uv) {
    // In an image 4 wide, u 0.5 gives 1.5, an even mix of texels 1 and 2. At u 0 it gives -0.5,
    // which has to be floored to -1; a plain cast would yield 0 and a negative weight.
    const float fx = uv.x * img.width - 0.5f, fy = uv.y * img.height - 0.5f;
    const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
    const float tx = fx - x, ty = fy - y;
    const Rgba a = Texel(img, x, y), b = Texel(img, x + 1, y);
    const Rgba c = Texel(img, x, y + 1), d = Texel(img, x + 1, y + 1);
    Rgba out;
    for (int i = 0; i < 4; ++i) {
        const float top = a[i] + (b[i] - a[i]) * tx, bottom = c[i] + (d[i] - c[i]) * tx;
        out[i] = top + (bottom - top) * ty;
    }
    return out;
}

// Twice the signed area of the triangle a, b, p: the sign tells on which side of the edge p lies.
float Edge(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

void SoftwareRasterizer::Draw(const DrawList2D& list, PixelImage& target) {
    // Pixels are written by computed index, so a buffer that doesn't match the stated size is left
    // untouched and its version stays the same.
    if (target.rgba.size() != static_cast<std::size_t>(target.width) * target.height * 4)
        return;
    for (const DrawBatch2D& batch : list.batches) {
        int x0 = 0, y0 = 0, x1 = target.width, y1 = target.height;
        if (batch.hasClip) {
            // The clip holds x, y, width and height, and is widened to whole pixels: x 10.4 with
            // width 5 covers pixels 10 to 15.
            x0 = std::max(x0, static_cast<int>(std::floor(batch.clip.x)));
            y0 = std::max(y0, static_cast<int>(std::floor(batch.clip.y)));
            x1 = std::min(x1, static_cast<int>(std::ceil(batch.clip.x + batch.clip.z)));
            y1 = std::min(y1, static_cast<int>(std::ceil(batch.clip.y + batch.clip.w)));
        }
        // Without a usable image the batch is drawn in its vertex colours alone.
        const PixelImage* texture = batch.image && batch.image->width > 0 && batch.image->height > 0
                                        ? batch.image
                                        : nullptr;
        // One or two vertices left over at the end are ignored.
        for (std::size_t i = 0; i + 2 < batch.vertices.size(); i += 3) {
            DrawTriangle(&batch.vertices[i], texture, x0, y0, x1, y1, target);
        }
    }
    ++target.version;
}

void SoftwareRasterizer::DrawTriangle(const Vertex2D* v, const PixelImage* texture, int cx0,
                                      int cy0, int cx1, int cy1, PixelImage& target) {
    const float area = Edge(v[0].position, v[1].position, v[2].position);
    // A triangle this thin covers nothing, and its area is the divisor below.
    if (std::abs(area) < 1e-8f)
        return;
    const float minX = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
    const float maxX = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
    const float minY = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
    const float maxY = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    // Draw has already limited the clip range to the target, so this intersection also keeps the
    // writes inside the buffer.
    const int x0 = std::max(cx0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(cx1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(cy0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(cy1, static_cast<int>(std::ceil(maxY)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Nudged off the centre so a pixel on an edge two triangles share is drawn once.
            const Vector2 p(x + 0.5f + 1.3e-4f, y + 0.5f + 1.7e-4f);
            // Dividing by the signed area makes the weights positive inside the triangle for
            // either winding order. Each weight belongs to the vertex opposite its edge, and the
            // three add up to 1.
            const float w0 = Edge(v[1].position, v[2].position, p) / area;
            const float w1 = Edge(v[2].position, v[0].position, p) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            const Vector2 uv = v[0].uv * w0 + v[1].uv * w1 + v[2].uv * w2;
            Rgba c{v[0].color.r * w0 + v[1].color.r * w1 + v[2].color.r * w2,
                   v[0].color.g * w0 + v[1].color.g * w1 + v[2].color.g * w2,
                   v[0].color.b * w0 + v[1].color.b * w1 + v[2].color.b * w2,
                   v[0].color.a * w0 + v[1].color.a * w1 + v[2].color.a * w2};
            if (texture) {
                const Rgba t = Sample(*texture, uv);
                for (int i = 0; i < 4; ++i)
                    c[i] *= t[i];
            }
            const float a = std::clamp(c[3], 0.0f, 1.0f);
            if (a <= 0)
                continue;
            std::uint8_t* d = &target.rgba[(static_cast<std::size_t>(y) * target.width + x) * 4];
            for (int i = 0; i < 3; ++i) {
                const float src = std::clamp(c[i], 0.0f, 1.0f) * 255.0f;
                // Blends by alpha over what is there: white at alpha 0.5 over 100 gives 127.5 +
                // 50, rounded to 178.
                d[i] = static_cast<std::uint8_t>(std::lround(src * a + d[i] * (1 - a)));
            }
            // Alpha builds up towards 255, so an opaque target stays opaque.
            d[3] = static_cast<std::uint8_t>(std::lround(255.0f * a + d[3] * (1 - a)));
        }
    }
}

}  // namespace engine
