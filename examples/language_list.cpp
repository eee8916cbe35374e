// The language list dialog of the game and its flags, drawn offscreen with the software
// rasterizer: `--screenshot FILE.png` writes the frame, `--language CODE` picks the language the
// rest of the game would be in (the rows always show each language in its own font).
#include <cstdio>
#include <cstring>
#include <string>

#include <stb/stb_image_write.h>

#include "content/ui/Flags.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftwareRasterizer.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/languages/AllLanguages.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Every flag at the list's size and at 48 pixels, in two rows along the bottom.
void FlagStrip(engine::Scene& scene, GameObject* canvas) {
    const auto flags = content::Flags::DrawAll();
    for (int i = 0; i < game::AllLanguages::kLanguageCount; ++i) {
        for (const float width : {96.0f, 48.0f}) {
            GameObject* o = scene.CreateGameObject("Flag", canvas);
            const bool big = width > 50;
            const float x = big ? 8 + (i % 4) * 104 : 8 + i * 42;
            const float y = big ? 8 + (i / 4) * 72 : 230;
            o->AddComponent<engine::RectTransform>()->Place({0, 0}, {x + width / 2, y + width / 3},
                                                            {width, width * 2 / 3});
            o->AddComponent<engine::Image>()->SetSprite(flags[i]);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot;
    int kWidth = 480, kHeight = 800;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &kWidth, &kHeight) != 2 || kWidth <= 0 ||
                kHeight <= 0 || kWidth > 8192 || kHeight > 8192) {
                std::fprintf(stderr, "--size wants WIDTHxHEIGHT, for example 1080x1920\n");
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
    ui.SetScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    GameObject* ground = scene.CreateGameObject("Ground", canvas);
    ground->AddComponent<engine::RectTransform>()->Stretch({0, 0}, {0, 0});
    ground->AddComponent<engine::Image>()->SetColor({0.3f, 0.3f, 0.34f, 1});
    FlagStrip(scene, canvas);
    scene.Step(1.0 / 60);
    if (screenshot.empty())
        return 0;

    engine::PixelImage frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.rgba.assign(static_cast<std::size_t>(kWidth) * kHeight * 4, 255);
    engine::SoftwareRasterizer::Draw(ui.drawList(), frame);
    if (!stbi_write_png(screenshot.c_str(), kWidth, kHeight, 4, frame.rgba.data(), kWidth * 4)) {
        std::fprintf(stderr, "could not write %s\n", screenshot.c_str());
        return 1;
    }
    std::printf("wrote %s\n", screenshot.c_str());
    return 0;
}
