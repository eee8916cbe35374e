// The game's language list dialog with its flags and fonts, drawn offscreen with the software
// rasterizer. `--language CODE` is the language the rest of the game is in (title and
// alignment follow it; every row keeps its own language's font), `--screenshot FILE.png`
// writes the frame, `--size WxH` draws it at another screen size.
#include <cstdio>
#include <cstring>
#include <string>

#include <stb/stb_image_write.h>

#include "content/ui/Flags.h"
#include "content/ui/LanguageList.h"
#include "content/ui/LanguageResources.h"
#include "engine/core/Scene.h"
#include "engine/platform/AssetLocator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftwareRasterizer.h"
#include "engine/ui/UiSystem.h"
#include "game/state/ListResourcesGame.h"
#include "game/state/Modules.h"
#include "game/ui/MessageListLanguage.h"
#include "game/ui/languages/AllLanguages.h"

namespace {

using engine::GameObject;

// Every flag at 48 pixels in a row along the bottom, to judge them at the size they must hold.
void FlagRow(engine::Scene& scene, GameObject* canvas) {
    const auto flags = content::Flags::DrawAll(48, 32);
    for (int i = 0; i < game::AllLanguages::kLanguageCount; ++i) {
        GameObject* o = scene.CreateGameObject("Flag", canvas);
        const float x = 10 + (i % 8) * 58, y = i < 8 ? 54 : 12;
        o->AddComponent<engine::RectTransform>()->Place({0, 0}, {x + 24, y + 16}, {48, 32});
        o->AddComponent<engine::Image>()->SetSprite(flags[i]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot, code = "EN";
    int width = 480, height = 800;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc) {
            code = argv[++i];
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 ||
                height <= 0 || width > 8192 || height > 8192) {
                std::fprintf(stderr, "--size wants WIDTHxHEIGHT, for example 1080x1920\n");
                return 2;
            }
        } else {
            std::fprintf(stderr,
                         "usage: %s [--language CODE] [--screenshot FILE.png] [--size WxH]\n",
                         argv[0]);
            return 2;
        }
    }
    const int language = game::AllLanguages::IndexOfCode(code);
    if (language < 0) {
        std::fprintf(stderr, "--language wants one of EN RU FR DE ES PT SA JP KR CN VN\n");
        return 2;
    }
    game::Modules::indexLanguage = language;

    engine::Scene scene;
    scene.MakeCurrent();
    auto& ui = scene.Service<engine::UiSystem>();
    ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    // The fonts and flags the main scene's resource list gives the tables.
    auto* resources =
        scene.CreateGameObject("ListResources")->AddComponent<game::ListResourcesGame>();
    resources->LoadFonts(engine::AssetLocator::Path("fonts.json"));
    content::FillLanguageFlags(*resources);
    resources->Publish();

    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    GameObject* ground = scene.CreateGameObject("Ground", canvas);
    ground->AddComponent<engine::RectTransform>()->Stretch();
    ground->AddComponent<engine::Image>()->SetColor({0.35f, 0.55f, 0.8f, 1});
    GameObject* dialog = content::BuildLanguageListDialog(*canvas);
    FlagRow(scene, canvas);
    dialog->SetActive(true);
    dialog->GetComponent<game::MessageListLanguage>()->StartShowMessage();
    for (int frame = 0; frame < 40; ++frame)  // past the opening animation
        scene.Step(1.0 / 60);
    if (screenshot.empty())
        return 0;

    engine::PixelImage frame;
    frame.width = width;
    frame.height = height;
    frame.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    engine::SoftwareRasterizer::Draw(ui.drawList(), frame);
    if (!stbi_write_png(screenshot.c_str(), width, height, 4, frame.rgba.data(), width * 4)) {
        std::fprintf(stderr, "could not write %s\n", screenshot.c_str());
        return 1;
    }
    std::printf("wrote %s\n", screenshot.c_str());
    return 0;
}
