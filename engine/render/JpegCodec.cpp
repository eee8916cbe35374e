/*
 * Converts between raw pixels and JPEG bytes with TurboJPEG, using a fresh codec handle for each
 * call. Encoding drops alpha if present, then compresses RGB; failure yields an empty string.
 * Decoding runs from cheap checks to costly ones: byte count, header, picture size, then pixels,
 * and returns an empty string on success or a reason on failure. The target picture changes only
 * after the last check has passed.
 */
#include "engine/render/JpegCodec.h"

#include <memory>
#include <utility>

#include <turbojpeg.h>

namespace engine {

namespace {

// Lets unique_ptr destroy the codec handle on every return path, including early failures.
struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

}  // namespace

std::string JpegCodec::EncodeRGB(std::span<const std::uint8_t> rgb, int width, int height,
                                 int quality) {
    // Rows are tightly packed, so a 4x2 picture needs at least 4 * 2 * 3 = 24 bytes; surplus bytes
    // are ignored.
    if (width < 1 || height < 1 || rgb.size() < std::size_t(width) * height * 3)
        return {};
    Handle handle(tjInitCompress());
    if (!handle)
        return {};
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(handle.get(), rgb.data(), width, 0, height, TJPF_RGB, &out,
                                   &size, TJSAMP_420, quality, TJFLAG_FASTDCT);
    std::string bytes;
    if (!failed && out)
        bytes.assign(reinterpret_cast<const char*>(out), size);
    // TurboJPEG allocated this buffer, so its own free must release it, and only after the bytes
    // were copied out.
    tjFree(out);
    return bytes;
}

std::string JpegCodec::Encode(const PixelImage& image, int quality) {
    std::vector<std::uint8_t> rgb(std::size_t(image.width) * image.height * 3);
    if (image.rgba.size() < std::size_t(image.width) * image.height * 4)
        return {};
    // Source pixels are 4 bytes apart and target pixels 3: pixel 1 goes from bytes 4..6 to 3..5.
    for (std::size_t i = 0, n = std::size_t(image.width) * image.height; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + c] = image.rgba[i * 4 + c];
    return EncodeRGB(rgb, image.width, image.height, quality);
}

std::string JpegCodec::Decode(std::span<const std::uint8_t> bytes, const JpegLimits& limits,
                              PixelImage& into) {
    if (bytes.empty())
        return "no bytes";
    if (bytes.size() > limits.maxBytes)
        return "larger than " + std::to_string(limits.maxBytes) + " bytes";
    Handle handle(tjInitDecompress());
    if (!handle)
        return "no decoder";
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                            &width, &height, &subsampling, &colorspace) != 0)
        return "not a JPEG";
    // With limits of 640x480, a 320x240 picture passes unless exactSize is set.
    const bool sizeOk = limits.exactSize
                            ? width == limits.maxWidth && height == limits.maxHeight
                            : width >= 1 && height >= 1 && width <= limits.maxWidth &&
                                  height <= limits.maxHeight;
    if (!sizeOk)
        return "a picture of the wrong size (" + std::to_string(width) + "x" +
               std::to_string(height) + ")";
    // Decode beside the picture so a damaged stream leaves the last one whole; the two buffers
    // swap, so a steady stream of same-sized frames allocates nothing.
    static thread_local std::vector<std::uint8_t> scratch;
    scratch.resize(std::size_t(width) * height * 4);
    if (tjDecompress2(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                      scratch.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_FASTDCT | TJFLAG_STOPONWARNING) != 0)
        return "a damaged or truncated JPEG";
    into.width = width;
    into.height = height;
    // The picture's previous storage becomes this thread's scratch for the next decode.
    std::swap(into.rgba, scratch);
    into.version += 1;
    return {};
}

std::string JpegCodec::Decode(const std::string& bytes, const JpegLimits& limits,
                              PixelImage& into) {
    return Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                  limits, into);
}

}  // namespace engine
