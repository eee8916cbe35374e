// The language screen: every language name of the game, colour markup and the basic widgets.
// `--screenshot FILE` draws one frame with the software rasterizer and writes a PNG.
#include <cstdio>
#include <cstring>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "UiLanguagesScreen.h"
#include "engine/ui/SoftwareRasterizer.h"
#include "engine/ui/UiSystem.h"

int main(int argc, char** argv) {
    std::string screenshot;
    int width = 480, height = 800;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            // Both numbers must parse, so "720x" is refused. The upper limit keeps the RGBA buffer
            // below at 256 MiB or less.
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 ||
                height <= 0 || width > 8192 || height > 8192) {
                std::fprintf(stderr, "--size wants WIDTHxHEIGHT, for example 720x1280\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: %s [--screenshot FILE.png] [--size WxH]\n", argv[0]);
            return 2;
        }
    }
    engine::Scene scene;
    scene.MakeCurrent();
    auto& ui = scene.Service<engine::UiSystem>();
    ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    examples::LanguagesScreen screen;
    examples::BuildLanguagesScreen(scene, screen);
    // One step runs before the widgets' rectangles are read, because the pointer positions below
    // are taken from them.
    scene.Step(1.0 / 60);
    // Use the widgets the way a player would: type a name, drag the list half a row up.
    auto center = [](engine::Component* c) {
        // The widget's object must carry a RectTransform; the result is not checked.
        return c->gameObject().GetComponent<engine::RectTransform>()->worldRect().center();
    };
    using Phase = engine::PointerInput::Phase;
    const engine::Vector2 field = center(screen.input);
    // Press and release at one point make a click on the field, which has to come before the text
    // that is meant for it.
    ui.InjectPointer({0, field, Phase::down});
    ui.InjectPointer({0, field, Phase::up});
    ui.InjectText("Varnolt 日本");
    const engine::Vector2 list = center(screen.scroll);
    // The 15 is in canvas units and the pointer works in screen pixels, hence the scale: at a
    // factor of 2 it becomes 30 pixels.
    const float halfRow = 15 * screen.canvas->scaleFactor();
    ui.InjectPointer({0, list, Phase::down});
    // The drag goes in two moves, to 30 and then 45 canvas units below the start. The release
    // repeats the last point, so it adds no distance.
    ui.InjectPointer({0, list - engine::Vector2(0, 2 * halfRow), Phase::move});
    ui.InjectPointer({0, list - engine::Vector2(0, 3 * halfRow), Phase::move});
    ui.InjectPointer({0, list - engine::Vector2(0, 3 * halfRow), Phase::up});
    // The injected input is followed by another step, so the draw list read below is the one from
    // after the click, the typing and the drag.
    scene.Step(1.0 / 60);

    std::size_t triangles = 0;
    // Batches hold plain triangle lists, three vertices each, so a quad of 6 vertices counts as 2.
    for (const auto& batch : ui.drawList().batches)
        triangles += batch.vertices.size() / 3;
    std::printf("%zu batches, %zu triangles, %zu glyphs cached\n", ui.drawList().batches.size(),
                triangles, ui.atlas().glyphCount());
    if (screenshot.empty())
        return 0;

    engine::PixelImage frame;
    frame.width = width;
    frame.height = height;
    frame.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    // Every fourth byte from index 3 is alpha; setting it turns the zeroed buffer into opaque
    // black to draw on.
    for (std::size_t i = 3; i < frame.rgba.size(); i += 4)
        frame.rgba[i] = 255;
    engine::SoftwareRasterizer::Draw(ui.drawList(), frame);
    if (!stbi_write_png(screenshot.c_str(), width, height, 4, frame.rgba.data(), width * 4)) {
        std::fprintf(stderr, "could not write %s\n", screenshot.c_str());
        return 1;
    }
    std::printf("wrote %s\n", screenshot.c_str());
    return 0;
}
