/*
 * Checks how a rival's picture is fetched by address and put on an Image. A fake server offers a
 * large picture, a small one and a page that is no picture, and the fixture's Loader runs the load
 * coroutine on a scene object. Failed loads are recognised by the placeholder's texture still
 * being in place. The last test goes through TerrainController to see which of two quick loads
 * wins.
 */
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/online/client/OnlineFixture.h"
#include "game/run/track/RivalAvatar.h"
#include "game/run/track/TerrainController.h"
#include "game/state/Modules.h"
#include "support/FakeWebServer.h"

using game::RivalAvatar;

namespace {

// Every byte is 200, as only the size of the picture matters to the tests.
std::string Png(int w, int h) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 200);
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

class RivalAvatarTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        fake.http.Get("/big.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(Png(200, 150), "image/png");
        });
        fake.http.Get("/small.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(Png(40, 30), "image/png");
        });
        fake.http.Get("/page", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<html></html>", "text/html");
        });
        fake.Start();
        holder = scene.CreateGameObject("Avatar");
        image = holder->AddComponent<engine::Image>();
        image->SetSprite(placeholder);
    }
    // The first steps let the coroutine send its request before inFlight is watched; the later
    // ones let it decode the answer and set the sprite.
    void Load(const std::string& url) {
        holder->AddComponent<Loader>()->Begin(url, image);
        StepFor(0.1);
        StepUntil([&] { return scene.Service<engine::Web>().inFlight() == 0; }, 3);
        StepFor(0.3);
    }
    // StartCoroutine belongs to a component, so the static Load function needs this small one to
    // run it.
    struct Loader : engine::Component {
        void Begin(const std::string& url, engine::Image* target) {
            StartCoroutine(RivalAvatar::Load(scene().Service<engine::Web>(), url, target));
        }
    };

    FakeWebServer fake;
    engine::GameObject* holder = nullptr;
    engine::Image* image = nullptr;
    engine::Sprite placeholder = engine::Sprite::Whole(std::make_shared<engine::PixelImage>());
};

TEST_F(RivalAvatarTest, APictureShowsItsLowerLeftCornerOfAtMost128) {
    Load(fake.Url("/big.png"));
    ASSERT_TRUE(image->sprite().texture);
    EXPECT_EQ(image->sprite().texture->width, 200);
    // Both sides are cut to 128. Rows count from the top, so the lower part of a picture 150 high
    // starts at 150 - 128 = 22. The small one fits and is shown whole, from 0.
    EXPECT_EQ(image->sprite().pixelRect(), engine::Vector4(0, 22, 128, 128));
    Load(fake.Url("/small.png"));
    EXPECT_EQ(image->sprite().pixelRect(), engine::Vector4(0, 0, 40, 30));
}

TEST_F(RivalAvatarTest, AnythingButAPictureKeepsTheDefault) {
    // Two texts that are no address, a page that is not a picture, a path the server does not have
    // and a scheme other than http.
    for (const std::string& url : {std::string("Null"), std::string(""), fake.Url("/page"),
                                   fake.Url("/missing.png"), std::string("file:///etc/hostname")}) {
        Load(url);
        EXPECT_EQ(image->sprite().texture, placeholder.texture) << url;
    }
}

TEST(RivalAvatarNameTest, ANamelessRowIsShownAsNoName) {
    EXPECT_TRUE(RivalAvatar::IsNoName("Null"));
    EXPECT_TRUE(RivalAvatar::IsNoName(""));
    // The comparison minds capitals, so a player called "null" keeps that name.
    EXPECT_FALSE(RivalAvatar::IsNoName("null"));
    EXPECT_FALSE(RivalAvatar::IsNoName("Ann"));
}

TEST_F(RivalAvatarTest, ARivalPassedRightAfterAnotherStillGetsItsPicture) {
    engine::GameObject* panel = scene.CreateGameObject("PanelHighScoreNow");
    auto* avatar = scene.CreateGameObject("Avatar", panel)->AddComponent<engine::Image>();
    avatar->SetSprite(placeholder);
    game::Modules::panelHighScoreNow = panel;
    auto* track = scene.CreateGameObject("Track")->AddComponent<game::TerrainController>();
    track->LoadImage(fake.Url("/big.png"));
    // No frame runs between the two calls, so the second starts while the first is unfinished. The
    // width must end as 40, not 200, whichever answer arrives first.
    track->LoadImage(fake.Url("/small.png"));  // the next rival, passed in the following frame
    StepFor(0.4);
    StepUntil([&] { return scene.Service<engine::Web>().inFlight() == 0; }, 3);
    StepFor(0.3);
    ASSERT_TRUE(avatar->sprite().texture);
    EXPECT_EQ(avatar->sprite().texture->width, 40) << "the panel shows the rival passed first";
    // The pointer is static and would outlive the scene's panel, so it is cleared for later tests.
    game::Modules::panelHighScoreNow = nullptr;
}

}  // namespace
