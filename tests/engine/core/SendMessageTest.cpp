#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

struct Page : Component {
    std::vector<std::string> calls;
    void Awake() override {
        RegisterOperation("Pick", [this](std::string_view code) {
            calls.push_back("Pick " + std::string(code));
        });
        RegisterOperation("Plain", [this] { calls.push_back("Plain"); });
    }
};

// A component that destroys the text its argument was read from, as a list row rebuilt by
// the very call it makes would.
struct Rebuilder : Component {
    std::string code = "002";
    std::string seen;
    void Awake() override {
        RegisterOperation("Pick", [this](std::string_view arg) {
            code = "a much longer text that moves the storage";
            seen = std::string(arg);
        });
    }
};

TEST(SendMessage, AnArgumentReachesEveryComponentThatTakesOne) {
    Scene scene;
    GameObject* object = scene.CreateGameObject("page");
    auto* a = object->AddComponent<Page>();
    auto* b = object->AddComponent<Page>();
    EXPECT_TRUE(object->SendMessage("Pick", "003"));
    EXPECT_EQ(a->calls, std::vector<std::string>{"Pick 003"});
    EXPECT_EQ(b->calls, std::vector<std::string>{"Pick 003"});
    // The operations with and without an argument are told apart by how they are called.
    EXPECT_FALSE(object->SendMessage("Plain", "x"));
    EXPECT_FALSE(object->SendMessage("Pick"));
    EXPECT_TRUE(object->SendMessage("Plain"));
    EXPECT_FALSE(object->SendMessage("Missing", "x"));
    EXPECT_EQ(a->calls, (std::vector<std::string>{"Pick 003", "Plain"}));
}

TEST(SendMessage, TheArgumentIsCopiedBeforeTheCall) {
    Scene scene;
    GameObject* object = scene.CreateGameObject("page");
    auto* r = object->AddComponent<Rebuilder>();
    object->SendMessage("Pick", r->code);
    EXPECT_EQ(r->seen, "002");
}

}  // namespace
