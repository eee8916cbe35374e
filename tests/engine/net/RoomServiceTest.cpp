/*
 * Runs two scenes, ann and bo, against a real relay in the same process and checks that an object
 * instantiated by one player appears in the other's scene and goes away again. FramesUntil drives
 * everything by polling the relay and stepping both scenes in turn, so a request is followed by
 * such a wait before its effect is read. The clients find the relay through the shared Settings,
 * which the tests clear again once the Connect calls are done.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/NetworkView.h"
#include "engine/net/RoomService.h"
#include "engine/platform/Settings.h"
#include "server/rooms/RoomRelay.h"

namespace {

using namespace engine;
using namespace engine::net;

struct Player {
    Scene scene;
    // Initialised from scene, so scene has to stay declared above it.
    RoomService& rooms = scene.Service<RoomService>();

    Player() {
        // Registered per scene, since each side builds its own clone. The Lens child lets a test
        // see that this function really ran.
        rooms.RegisterPrefab(Prefab{"PreSyncServer", [](GameObject& root) {
                                        root.scene().CreateGameObject("Lens", &root);
                                    }});
    }
};

class RoomServiceTest : public ::testing::Test {
protected:
    // Port 0 lets the system choose a free port, which the test then asks the relay for.
    void SetUp() override {
        server::RelayOptions options;
        options.bind = "127.0.0.1";
        options.port = 0;
        relay = std::make_unique<server::RoomRelay>(options);
        std::string error;
        ASSERT_TRUE(relay->Start(error)) << error;
    }
    // Tests the condition before each round, so one that already holds costs no frame, and once
    // more after the last. The limit of 3000 rounds turns a lost message into a failure instead of
    // a hang.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000; ++i) {
            if (done())
                return true;
            relay->Poll(1);
            for (auto* player : {&ann, &bo})
                player->scene.Step(0.01);
        }
        return done();
    }

    // Declared before the players and so destroyed after them: their connections close while the
    // relay still exists.
    std::unique_ptr<server::RoomRelay> relay;
    Player ann, bo;
};

TEST_F(RoomServiceTest, NetworkObjectsAreClonesInEveryScene) {
    auto& a = ann.rooms.client();
    auto& b = bo.rooms.client();
    // Connect reads this setting, so it must be in place before both calls.
    Settings::Set("roomServer", "127.0.0.1:" + std::to_string(relay->port()));
    ASSERT_TRUE(ann.rooms.Connect("v1.0", "Ann"));
    ASSERT_TRUE(bo.rooms.Connect("v1.0", "Bo"));
    Settings::Clear();
    ASSERT_TRUE(FramesUntil([&] { return a.inLobby() && b.inLobby(); }));
    a.CreateRoom("", 2);
    ASSERT_TRUE(FramesUntil([&] { return a.inRoom(); }));
    // The room was created without a name, so Bo joins by the one Ann's client reports once she is
    // inside.
    b.JoinRoom(a.roomName());
    ASSERT_TRUE(FramesUntil([&] { return b.inRoom(); }));

    EXPECT_EQ(ann.rooms.Instantiate("NoSuchPrefab"), nullptr);
    // The caller gets its own clone at once; Bo's exists only after frames have carried the
    // message over.
    GameObject* mine = ann.rooms.Instantiate("PreSyncServer", Vector3(0, 1, 0));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->name, "PreSyncServer(Clone)");
    ASSERT_NE(mine->GetComponent<NetworkView>(), nullptr);
    const auto view = mine->GetComponent<NetworkView>()->viewID;

    ASSERT_TRUE(FramesUntil([&] { return bo.scene.Find("PreSyncServer(Clone)") != nullptr; }));
    GameObject* theirs = bo.scene.Find("PreSyncServer(Clone)");
    // The shared view ID is what ties the two clones together.
    EXPECT_EQ(theirs->GetComponent<NetworkView>()->viewID, view);
    EXPECT_EQ(theirs->GetComponent<NetworkView>()->ownerActor, a.actorNumber());
    EXPECT_NE(bo.scene.Find("Lens"), nullptr) << "the prefab was not built";
    EXPECT_EQ(bo.rooms.ObjectOf(view), theirs);

    a.LeaveRoom();
    ASSERT_TRUE(FramesUntil([&] { return bo.scene.Find("PreSyncServer(Clone)") == nullptr; }));
    EXPECT_EQ(ann.scene.Find("PreSyncServer(Clone)"), nullptr);
    EXPECT_EQ(bo.rooms.ObjectOf(view), nullptr);
}

// The cases lack a port, use port 0 or exceed 65535. Connect refuses without a frame being run and
// leaves the client disconnected.
TEST_F(RoomServiceTest, ARoomServerSettingThatIsNotHostAndPortConnectsNowhere) {
    for (const char* value : {"127.0.0.1", "127.0.0.1:0", "rooms:77777", ""}) {
        Settings::Set("roomServer", value);
        EXPECT_FALSE(ann.rooms.Connect("v1.0", "Ann")) << value;
        EXPECT_EQ(ann.rooms.client().status(), RoomClient::Status::disconnected) << value;
    }
    Settings::Clear();
}

}  // namespace
