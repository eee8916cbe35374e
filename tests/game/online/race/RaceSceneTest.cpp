/*
 * Plays whole online races between the game's main scene and a scripted peer, both joined to a
 * relay on loopback. Pump advances the relay, the peer and the scene in turn, and Until repeats it
 * until a condition holds. The peer's callbacks record what the game sends, so tests check both
 * the wire and the game's own state. A race needs a fixed order: both sides in a room, names
 * exchanged, a countdown, the sync handshake with its objects, then start. Derived fixtures change
 * the setup for early leavers, a relay of another version and a slow link.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <functional>
#include <memory>

#include "engine/net/RoomClient.h"
#include "engine/platform/Settings.h"
#include "engine/render/JpegCodec.h"
#include "engine/ui/Text.h"
#include "engine/ui/InputField.h"
#include "game/online/ButtonRoom.h"
#include "game/online/MessageFindOpponent.h"
#include "game/online/MessageNetwork.h"
#include "game/online/MessageOpponentLeft.h"
#include "game/online/MessageRoom.h"
#include "game/ui/ButtonStatus.h"
#include "game/online/NetworkMagnager.h"
#include "game/online/RaceStats.h"
#include "game/ui/languages/AllLanguages.h"
#include "server/rooms/RoomRelay.h"
#include "support/MainScene.h"
#include "support/UdpForwarder.h"

namespace {

using engine::net::CallTarget;
using engine::net::RemoteCall;
using engine::net::RoomClient;
using game::AllLanguages;
using game::Modules;
using game::RaceStats;

// A plain grey JPEG of the given size. The tests that send it care about its dimensions, not its
// picture.
std::string Frame(int width, int height) {
    std::vector<std::uint8_t> rgb(std::size_t(width) * height * 3, 90);
    return engine::JpegCodec::EncodeRGB(rgb, width, height);
}

// The program's main scene racing a scripted peer: a RoomClient of the test plays the other
// side through a relay on loopback, call by call.
class RaceScene : public MainScene {
protected:
    /// The game versions the test's relay serves.
    virtual std::vector<std::string> Versions() const { return {"v1.0"}; }

    // The relay starts first because port 0 lets the system pick a free port, and the game's
    // setting needs the real number. The scene comes next, and the last wait ends once its network
    // manager exists, so tests can call Game() straight away.
    void SetUp() override {
        server::RelayOptions options;
        options.bind = "127.0.0.1";
        options.port = 0;
        options.versions = Versions();
        relay = std::make_unique<server::RoomRelay>(options);
        std::string error;
        ASSERT_TRUE(relay->Start(error)) << error;
        engine::Settings::Set("roomServer", "127.0.0.1:" + std::to_string(relay->port()));
        MainScene::SetUp();
        Modules::namePlayOnline = "Racer";
        // These counters are static and outlive a scene, so without the reset one test's result
        // would leak into the next.
        Modules::winNow = Modules::loseNow = Modules::failNow = 0;
        Modules::totalWin = Modules::bonusWin = 0;
        RaceStats::Reset();
        // Both handlers capture the fixture and write to its members, which hold the record of
        // everything the peer received during a test.
        peer.onCall = [this](const RemoteCall& call) { calls.push_back(call); };
        peer.onStream = [this](std::int32_t, std::int32_t, const std::vector<std::string>& items) {
            framesFromGame += int(items.size());
        };
        ASSERT_TRUE(Until([this] { return Manager() != nullptr; }));
    }
    void TearDown() override {
        // The peer goes first, while the members its handlers write to are still alive: calls is
        // declared after peer and so is destroyed before it.
        peer.Disconnect();
        MainScene::TearDown();
        engine::Settings::Clear();
    }

    // Gives null as long as the scene has no network manager. Game() does not check for that and
    // relies on the wait in SetUp.
    game::NetworkMagnager* Manager() {
        engine::GameObject* object = Modules::networkManager.get();
        return object ? object->GetComponent<game::NetworkMagnager>() : nullptr;
    }
    RoomClient& Game() { return Manager()->client(); }
    game::MessageFindOpponent* FindDialog() {
        return page->findOpponentsBox->GetComponent<game::MessageFindOpponent>();
    }

    // One turn is a 60th of a second for the peer's clock and one frame for the scene. A message
    // may need several turns to cross the relay, so an effect on the other side has to be awaited,
    // not expected at once.
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) {
            relay->Poll(0);
            now += 1.0 / 60;
            peer.Poll(now);
            Frames(1);
            if (pace.count() > 0)
                std::this_thread::sleep_for(pace);
        }
    }
    // The limit counts frames: the default 900 is 15 seconds of game time. The condition is tested
    // before each turn and once more at the end, so one that already holds costs no frame.
    bool Until(const std::function<bool()>& done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i)
            Pump(1);
        return done();
    }
    // Counts over the whole test, since the list is never cleared. Waiting for exactly 1 therefore
    // also shows that no earlier call of that name had arrived.
    int Count(const std::string& method) const {
        return int(std::count_if(calls.begin(), calls.end(),
                                 [&](const RemoteCall& c) { return c.method == method; }));
    }
    // Searches backwards for the newest call and gives null if there was none, so callers first
    // wait on Count. The pointer refers into the vector and may dangle once another call is
    // recorded; use it before pumping again.
    const RemoteCall* Last(const std::string& method) const {
        for (auto c = calls.rbegin(); c != calls.rend(); ++c)
            if (c->method == method)
                return &*c;
        return nullptr;
    }
    // A failed ASSERT in a helper returns from the helper only. A caller that must stop as well
    // wraps the call in ASSERT_NO_FATAL_FAILURE.
    void ConnectPeer() {
        ASSERT_TRUE(peer.Connect("127.0.0.1", relay->port(), "v1.0", "Peer"));
        ASSERT_TRUE(Until([this] { return peer.inLobby(); }));
    }
    void PeerCall(const char* method, CallTarget target, std::vector<std::string> args = {}) {
        ASSERT_TRUE(peer.Call(game::NetworkMagnager::kViewNumber, method, target, std::move(args)));
    }
    // The quick match hosts a room and the peer joins it and asks in, as a guest does.
    void PeerJoinsTheGamesRoom() {
        page->ButtonOnlineClick();
        ASSERT_TRUE(Until([&] { return Game().isMaster(); }));
        ConnectPeer();
        peer.JoinRoom(Game().roomName());
        ASSERT_TRUE(Until([&] { return peer.inRoom(); }));
        PeerCall("AskJoinRoom", CallTarget::master, {"Peer"});
    }
    // The peer streams one item a tick from its own object.
    void PeerStreams(std::int32_t view, std::vector<std::string> items) {
        // The writer runs long after this function has returned, so it shares ownership of the
        // queue. Once the queue is empty it adds nothing to the stream.
        auto queue = std::make_shared<std::vector<std::string>>(std::move(items));
        peer.SetStreamWriter(view, [queue](std::vector<std::string>& out) {
            if (!queue->empty()) {
                out.push_back(queue->front());
                queue->erase(queue->begin());
            }
        });
    }

    std::unique_ptr<server::RoomRelay> relay;
    RoomClient peer;
    std::vector<RemoteCall> calls;
    int framesFromGame = 0;
    double now = 0;
    /// Wall time each frame waits, for links that run on the wall clock.
    std::chrono::milliseconds pace{0};
};

TEST_F(RaceScene, AsHostTheGameTakesTheGuestsNameOnceCountsDownAndLeadsTheHandshake) {
    // An avatar larger than the 128 × 128 limit, to make the game scale it before sending. Keeping
    // its shape, 300 × 200 becomes 128 wide and 200 × 128 / 300 = 85.3, so 85 high.
    auto large = std::make_shared<engine::PixelImage>();
    large->width = 300, large->height = 200;
    large->rgba.assign(300 * 200 * 4, 128);
    Modules::fbMyAvatar = engine::Sprite::Whole(large);
    page->ButtonOnlineClick();
    ASSERT_TRUE(Until([&] { return Game().isMaster(); })) << "a failed random join creates a room";
    EXPECT_EQ(Modules::listNamePlayer, std::vector<std::string>{"Racer"});
    ConnectPeer();
    peer.JoinRoom(Game().roomName());
    ASSERT_TRUE(Until([&] { return peer.inRoom(); }));
    PeerCall("AskJoinRoom", CallTarget::master, {"Peer"});
    ASSERT_TRUE(Until([&] { return Count("SendJoinRoom") == 1; }));
    // The host replies with the full list of names, its own first, joined by the separator.
    EXPECT_EQ(Last("SendJoinRoom")->args, std::vector<std::string>{"Racer;Peer"});
    EXPECT_EQ(Last("SendJoinRoom")->sender, Game().actorNumber());

    // A second ask, and a kick from the guest, change nothing.
    PeerCall("AskJoinRoom", CallTarget::master, {"Intruder"});
    PeerCall("SendKickPlayer", CallTarget::others, {"Racer"});
    // Half a second of turns, so that a wrong reaction would have time to show in the list or as a
    // second reply.
    Pump(30);
    EXPECT_EQ(Modules::listNamePlayer, (std::vector<std::string>{"Racer", "Peer"}));
    EXPECT_TRUE(Game().inRoom());
    EXPECT_EQ(Count("SendJoinRoom"), 1);

    ASSERT_TRUE(Until([&] { return Count("SendSyncServer") == 1; }, 400)) << "3-2-1, then step 1";
    ASSERT_EQ(Count("SendSyncAvatar"), 1) << "avatars go out when the room is full";
    engine::PixelImage avatar;
    // Decoded under the limits the game sets for incoming avatars, with an empty string meaning
    // success. This ties what is sent to what the other side accepts.
    EXPECT_EQ(engine::JpegCodec::Decode(Last("SendSyncAvatar")->args.at(0),
                                        {game::NetworkMagnager::kMaxAvatarBytes, 128, 128, false}, avatar),
              "")
        << "a large avatar goes out within what the other side takes";
    EXPECT_EQ(avatar.width, 128);
    EXPECT_EQ(avatar.height, 85);
    Modules::fbMyAvatar = {};
    // The host's sync object must already exist at the peer when the call arrives. The peer then
    // makes its own object before it answers, and keeps the number because its frames are streamed
    // from that object.
    ASSERT_NE(peer.FindObject("PreSyncServer(Clone)"), nullptr);
    const std::int32_t mine = peer.Instantiate("PreSyncClient");
    PeerCall("SendSyncClient", CallTarget::master);
    ASSERT_TRUE(Until([&] { return Count("SendStartGame") == 1; }));
    ASSERT_TRUE(Until([&] { return Modules::startViewOnline; }));
    EXPECT_FALSE(page->findOpponentsBox->activeSelf());
    EXPECT_FALSE(page->opponentLeftBox->activeSelf());

    // Frames both ways: the peer's good one shows, a wrong-sized one is refused.
    PeerStreams(mine, {Frame(60, 80), Frame(61, 80)});
    ASSERT_TRUE(Until([&] { return RaceStats::viewShown == 1 && RaceStats::viewRejected == 1; }));
    ASSERT_TRUE(Until([&] { return framesFromGame >= 3; }));

    peer.LeaveRoom();
    // The peer leaving a running race counts as a win for the one who stays. The result is set
    // first; the box appears later, hence the separate wait.
    ASSERT_TRUE(Until([&] { return RaceStats::result == RaceStats::Result::win; }));
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::loseNow, 0);
    EXPECT_EQ(Modules::totalWin, 1);
    ASSERT_TRUE(Until([&] { return Modules::resultOnlineBox->activeSelf(); }, 300));
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_EQ(Modules::statusGame, game::StatusGame::stop);
    EXPECT_FALSE(page->opponentLeftBox->activeSelf()) << "a started race ends in its result";
}

TEST_F(RaceScene, AsGuestTheGameAsksOnceFollowsTheHostAndALostLinkIsALoss) {
    ConnectPeer();
    // The peer's room has to exist before the game starts its quick match; otherwise the random
    // join fails and the game becomes host itself.
    peer.CreateRoom("", 2);
    ASSERT_TRUE(Until([&] { return peer.inRoom(); }));
    page->ButtonOnlineClick();
    ASSERT_TRUE(Until([&] { return Count("AskJoinRoom") == 1; })) << "the random join finds the room";
    EXPECT_EQ(Last("AskJoinRoom")->args, std::vector<std::string>{"Racer"});
    // The scripted host answers with the whole list, which the guest takes over in the host's
    // order.
    PeerCall("SendJoinRoom", CallTarget::others, {"Peer;Racer"});
    ASSERT_TRUE(Until([&] { return Modules::listNamePlayer.size() == 2; }));
    EXPECT_EQ(Modules::listNamePlayer, (std::vector<std::string>{"Peer", "Racer"}));

    // The host's avatar shows; one past 128 × 128 is refused and the last stays.
    PeerCall("SendSyncAvatar", CallTarget::others, {Frame(64, 64)});
    ASSERT_TRUE(Until([&] { return bool(Modules::fbEnemyAvatar); }));
    EXPECT_EQ(Modules::fbEnemyAvatar.texture->width, 64);
    // One pixel over the limit in width alone. A refused picture must leave the earlier one in
    // place, so the width stays 64 and not merely different from 129.
    PeerCall("SendSyncAvatar", CallTarget::others, {Frame(129, 128)});
    Pump(20);
    EXPECT_EQ(Modules::fbEnemyAvatar.texture->width, 64);

    // A kick naming someone else is ignored; the guest's own countdown and StartGame start nothing.
    PeerCall("SendKickPlayer", CallTarget::others, {"Someone"});
    // Called directly on a guest, this must do nothing: starting is the host's part. The 300
    // frames that follow are 5 seconds, longer than a countdown from 3, so the guest's own
    // countdown also runs out within them.
    Manager()->StartGame();
    Pump(300);
    EXPECT_TRUE(Game().inRoom());
    EXPECT_EQ(Count("SendSyncServer"), 0);
    EXPECT_EQ(peer.FindObject("PreSyncServer(Clone)"), nullptr);
    EXPECT_FALSE(Modules::startViewOnline);

    // From here the peer acts as host: its object first, then the sync call, then, after the
    // guest's reply, the start sent to all.
    const std::int32_t mine = peer.Instantiate("PreSyncServer");
    PeerCall("SendSyncServer", CallTarget::others);
    ASSERT_TRUE(Until([&] { return Count("SendSyncClient") == 1; }));
    EXPECT_NE(peer.FindObject("PreSyncClient(Clone)"), nullptr);
    PeerCall("SendStartGame", CallTarget::all);
    ASSERT_TRUE(Until([&] { return Modules::startViewOnline; }));
    PeerStreams(mine, {Frame(60, 80)});
    ASSERT_TRUE(Until([&] { return RaceStats::viewShown == 1; }));

    // The checks follow without a turn in between, so the loss has to be booked inside the
    // disconnect itself. It counts as both a failure and a loss, and the win streak stays at 0.
    Game().Disconnect();
    EXPECT_EQ(Modules::failNow, 1);
    EXPECT_EQ(Modules::loseNow, 1);
    EXPECT_EQ(Modules::winNow, 0);
    EXPECT_EQ(RaceStats::result, RaceStats::Result::lose);
    EXPECT_EQ(Modules::totalWin, 0);
    ASSERT_TRUE(Until([&] { return Modules::resultOnlineBox->activeSelf(); }, 300));
}

TEST_F(RaceScene, AKickFromTheHostNamingThisPlayerLeavesTheRoom) {
    ConnectPeer();
    peer.CreateRoom("", 2);
    ASSERT_TRUE(Until([&] { return peer.inRoom(); }));
    page->ButtonOnlineClick();
    ASSERT_TRUE(Until([&] { return Count("AskJoinRoom") == 1; }));
    // The name in the call decides: the same call naming someone else leaves the guest in the
    // room. Being removed also empties the name list and closes the search dialog.
    PeerCall("SendKickPlayer", CallTarget::others, {"Racer"});
    ASSERT_TRUE(Until([&] { return !Game().inRoom(); }));
    EXPECT_TRUE(Modules::listNamePlayer.empty());
    EXPECT_FALSE(page->findOpponentsBox->activeSelf());
}

TEST_F(RaceScene, ARoomOfOneNeverCountsDown) {
    page->ButtonOnlineClick();
    ASSERT_TRUE(Until([&] { return Game().inRoom(); }));
    // Six seconds, twice what a countdown from 3 would take. The count must still be 3 afterwards,
    // and no sync object may have been created.
    Pump(360);
    EXPECT_TRUE(Game().inRoom());
    EXPECT_EQ(FindDialog()->countTime, 3);
    EXPECT_FALSE(FindDialog()->numLoading->gameObject().activeSelf());
    EXPECT_TRUE(FindDialog()->IsInvoking("CheckRooms")) << "it keeps checking every second";
    EXPECT_TRUE(Game().objects().empty());
    EXPECT_FALSE(Modules::startViewOnline);
}

}  // namespace

namespace {

TEST_F(RaceScene, TheBrowserRefusesBadNamesAtInputAndItsRoomOpensTheLobby) {
    auto* browser = page->networkBox->GetComponent<game::MessageNetwork>();
    ASSERT_TRUE(browser);
    // Opened as the quick-match dialog's rooms icon opens it.
    page->ButtonOnlineClick();
    FindDialog()->ButtonRooms();
    ASSERT_TRUE(Until([&] { return Game().inLobby(); }));
    ConnectPeer();
    peer.CreateRoom("PeerRoom", 2);
    // A row counts only if its visible label and the room name its button holds both match; a
    // right label over a wrong target would send the player elsewhere.
    const auto listed = [&] {
        for (engine::Transform* row : browser->contentListRoom->transform().children()) {
            engine::GameObject* name = Modules::GetChildObject(&row->gameObject(), "Name");
            if (name && name->GetComponent<engine::Text>()->text() == "PeerRoom")
                return row->gameObject().GetComponent<game::ButtonRoom>()->nameRoom == "PeerRoom";
        }
        return false;
    };
    ASSERT_TRUE(Until(listed, 600)) << "the relay's rooms are listed as rows";
    peer.LeaveRoom();
    const std::string saved = Modules::namePlayOnline;
    // Empty, blank and separator-bearing names are refused, and the last good name must survive
    // each attempt.
    for (const char* bad : {"", "   ", "Ann;Bo"}) {
        browser->inputNamePlay->SetText(bad);
        EXPECT_FALSE(browser->CheckAndSavePlay()) << bad;
        EXPECT_EQ(Modules::namePlayOnline, saved) << bad;
    }
    // The player's name is taken with its outer spaces removed. The room name in the same click is
    // refused, which shows that the two fields are judged separately.
    browser->inputNamePlay->SetText(" Racer ");
    browser->inputNameRoom->SetText("Room;1");
    browser->ButtonCreateRoom();
    Pump(10);
    EXPECT_FALSE(Game().inRoom()) << "the list separator is refused in a room name";
    EXPECT_EQ(Modules::namePlayOnline, "Racer") << "the player's name passed and was kept";

    browser->inputNameRoom->SetText("Track7");
    browser->ButtonCreateRoom();
    ASSERT_TRUE(Until([&] { return Game().inRoom(); }));
    EXPECT_EQ(Game().roomName(), "Track7");
    // The room is entered before the browser box is gone, because the box stays active while its
    // closing clip plays.
    EXPECT_TRUE(Until([&] { return !page->networkBox->activeSelf(); }, 120)) << "its close clip ends";
    ASSERT_TRUE(page->roomBox->activeSelf());
    auto* lobby = page->roomBox->GetComponent<game::MessageRoom>();
    EXPECT_EQ(lobby->textTitleMessage->text(), "Track7 (1/2)");

    peer.JoinRoom("Track7");
    ASSERT_TRUE(Until([&] { return peer.inRoom(); }));
    PeerCall("AskJoinRoom", CallTarget::master, {"Peer"});
    // The lobby follows the ask, not the bare join: the list, the title count and the start button
    // are checked once the guest's name has been taken in.
    ASSERT_TRUE(Until([&] { return Modules::listNamePlayer.size() == 2; }));
    EXPECT_EQ(lobby->textTitleMessage->text(), "Track7 (2/2)");
    EXPECT_EQ(lobby->nameCompetitor->text(), "Peer");
    EXPECT_TRUE(lobby->butStart->GetComponent<game::ButtonStatus>()->isEnabled());

    lobby->ButtonKick();
    ASSERT_TRUE(Until([&] { return Count("SendKickPlayer") == 1; }));
    EXPECT_EQ(Last("SendKickPlayer")->args, std::vector<std::string>{"Peer"});
}

}  // namespace

namespace {

// The opponent leaves before the race: a room that closes under the player.
class LeftBeforeStart : public RaceScene {
protected:
    void TearDown() override {
        // The language index is static, so a test that switched it must not leave it set for the
        // next one.
        Modules::indexLanguage = 0;
        RaceScene::TearDown();
    }
    game::MessageOpponentLeft* Message() {
        return page->opponentLeftBox->GetComponent<game::MessageOpponentLeft>();
    }
    // The visible number stands for a running countdown; countTime alone would not do, since it
    // already reads 3 before any countdown begins.
    bool Counting() { return FindDialog()->numLoading->gameObject().activeSelf(); }
    // The message is up over the menu, the room is gone and no race begins.
    void ExpectToldAndBackOnTheMenu(const std::string& text) {
        ASSERT_TRUE(Until([&] { return page->opponentLeftBox->activeSelf(); }, 120));
        EXPECT_EQ(Message()->textMessage->text(), text);
        ASSERT_TRUE(Until([&] { return !Game().inRoom() && !page->findOpponentsBox->activeSelf(); }));
        // Five seconds in which a leftover countdown or late call could still start a race or
        // close the message. Everything checked next must hold despite that wait.
        Pump(300);
        EXPECT_TRUE(page->opponentLeftBox->activeSelf()) << "it waits for the player";
        EXPECT_FALSE(page->CheckNoMessageShow()) << "the menu takes no play key under it";
        EXPECT_FALSE(Modules::startViewOnline);
        EXPECT_EQ(Modules::statusGame, game::StatusGame::menu);
        EXPECT_EQ(RaceStats::result, RaceStats::Result::none);
        EXPECT_EQ(Modules::winNow + Modules::loseNow + Modules::failNow, 0);

        // Only the player's okay closes the message, and the menu takes keys again once the box is
        // inactive.
        Message()->ButtonOkayClick();
        ASSERT_TRUE(Until([&] { return !page->opponentLeftBox->activeSelf(); }, 120));
        EXPECT_TRUE(page->CheckNoMessageShow());
        EXPECT_TRUE(page->containMainGame->activeSelf());
    }
};

TEST_F(LeftBeforeStart, AGuestLeavingDuringTheHostsCountdownIsToldAndNoHandshakeStarts) {
    ASSERT_NO_FATAL_FAILURE(PeerJoinsTheGamesRoom());
    ASSERT_TRUE(Until([&] { return Counting(); }, 120));
    EXPECT_FALSE(page->opponentLeftBox->activeSelf());
    peer.LeaveRoom();
    ASSERT_TRUE(Until([&] { return page->opponentLeftBox->activeSelf(); }, 120));
    // Read as soon as the message is up, before the helper runs another 300 frames. A countdown
    // still ticking behind the hidden dialog would change the value by the time it is compared.
    const int stoppedAt = FindDialog()->countTime;
    ExpectToldAndBackOnTheMenu(AllLanguages::playOpponentLeft[0]);
    EXPECT_EQ(Count("SendSyncServer"), 0);
    EXPECT_EQ(FindDialog()->countTime, stoppedAt) << "the hidden countdown ticks no more";
    EXPECT_FALSE(FindDialog()->IsInvoking("RunCountTime"));
}

TEST_F(LeftBeforeStart, AHostLeavingDuringTheStartHandshakeIsToldInThePlayersLanguage) {
    const int japanese = AllLanguages::IndexOfCode("JP");
    Modules::indexLanguage = japanese;
    ConnectPeer();
    peer.CreateRoom("", 2);
    ASSERT_TRUE(Until([&] { return peer.inRoom(); }));
    page->ButtonOnlineClick();
    ASSERT_TRUE(Until([&] { return Count("AskJoinRoom") == 1; }));
    PeerCall("SendJoinRoom", CallTarget::others, {"Peer;Racer"});
    ASSERT_TRUE(Until([&] { return Counting(); }, 120));
    // The handshake is taken to its last step and left there: object, sync call and the guest's
    // reply, but no start call. This is the latest point at which leaving still counts as before
    // the race.
    peer.Instantiate("PreSyncServer");
    PeerCall("SendSyncServer", CallTarget::others);
    ASSERT_TRUE(Until([&] { return Count("SendSyncClient") == 1; }));
    ASSERT_FALSE(Modules::startViewOnline) << "the host has not said start yet";
    peer.LeaveRoom();
    ExpectToldAndBackOnTheMenu(AllLanguages::playOpponentLeft[japanese]);
    // Guards the check inside the helper, which would prove nothing about the language if both
    // texts were the same.
    EXPECT_NE(Message()->textMessage->text(), AllLanguages::playOpponentLeft[0]);
}

TEST_F(LeftBeforeStart, LeavingTheQuickMatchOneselfShowsNoMessage) {
    ConnectPeer();
    peer.CreateRoom("", 2);
    ASSERT_TRUE(Until([&] { return peer.inRoom(); }));
    page->ButtonOnlineClick();
    ASSERT_TRUE(Until([&] { return Count("AskJoinRoom") == 1; }));
    // The peer never sends the name list here, yet the countdown shows. The player then closes the
    // dialog in the middle of it.
    ASSERT_TRUE(Until([&] { return Counting(); }, 120));
    FindDialog()->ButtonCloseBox();
    // The peer, now alone, leaves too; the game is no longer there to hear it.
    ASSERT_TRUE(Until([&] { return !Game().inRoom(); }));
    peer.LeaveRoom();
    Pump(120);
    EXPECT_FALSE(page->opponentLeftBox->activeSelf());
    EXPECT_TRUE(page->CheckNoMessageShow());
}

}  // namespace

namespace {

class OtherVersionRelay : public RaceScene {
protected:
    // The relay is built from this list in SetUp, so it serves no version that the game or the
    // peer asks with.
    std::vector<std::string> Versions() const override { return {"v2.0"}; }
};

TEST_F(OtherVersionRelay, TheQuickMatchSaysWhyAndStopsAsking) {
    page->ButtonOnlineClick();
    ASSERT_TRUE(Until([&] { return !Game().refusedReason().empty(); }));
    // A refusal is final: the dialog keeps running, but the client must stay disconnected and not
    // try again. The status text must carry the relay's own reason, which names the game's
    // version.
    Pump(300);  // five more checks of the dialog
    EXPECT_EQ(Game().status(), RoomClient::Status::disconnected);
    EXPECT_NE(Game().refusedReason().find("v1.0"), std::string::npos) << Game().refusedReason();
    const std::string said = FindDialog()->textStatus->text();
    EXPECT_NE(said.find("version"), std::string::npos) << said;
    EXPECT_NE(said.find(Game().refusedReason()), std::string::npos) << said;
}

}  // namespace

namespace {

// The game reaches the relay through a forwarder that turns slow and lossy mid-race. The
// forwarder runs on the wall clock, so every frame gives it time; all limits count frames of
// game time, so a loaded machine makes a wait longer in wall time, never shorter.
class SlowLink : public RaceScene {
protected:
    void SetUp() override {
        RaceScene::SetUp();
        // Needs the relay's port, so it comes after the base setup, and the setting is then
        // replaced before any test makes the game connect. The peer still talks to the relay
        // directly, so only the game's side of the link is slowed.
        forwarder = std::make_unique<UdpForwarder>(relay->port());
        engine::Settings::Set("roomServer", "127.0.0.1:" + std::to_string(forwarder->port()));
        pace = std::chrono::milliseconds(5);
    }
    void TearDown() override {
        // The scene is taken down while the forwarder still runs, so the game's side is not cut
        // off first.
        RaceScene::TearDown();
        forwarder.reset();
    }
    // Each frame waits at least twice its game time, so the link's delay is felt while the
    // game's own unsteered hero, bounded by the game-time limits, does not reach his first
    // crash meanwhile.
    bool SlowUntil(const std::function<bool()>& done, double gameSeconds) {
        // Pump sleeps 5 ms and this loop 30 more, so each frame of about 16.7 ms game time takes
        // at least 35 ms of wall time. A limit of 10 game seconds is 600 frames, or at least 21
        // real seconds.
        for (int i = 0, frames = int(gameSeconds * 60); i < frames && !done(); ++i) {
            Pump(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return done();
    }
    // Until no frame of the game has reached the peer for `quiet` seconds of game time.
    bool SlowQuiet(double quiet, double gameSeconds) {
        int last = framesFromGame;
        double since = now;
        return SlowUntil(
            [&] {
                // Each new arrival restarts the quiet period. With 1.5 seconds asked for, the wait
                // ends after about 90 frames in a row without an arrival, and fails if the
                // game-time limit comes first.
                if (framesFromGame != last)
                    last = framesFromGame, since = now;
                return now - since >= quiet;
            },
            gameSeconds);
    }
    void SlowPump(double gameSeconds) {
        // The condition never holds, so the full time always passes.
        SlowUntil([] { return false; }, gameSeconds);
    }

    std::unique_ptr<UdpForwarder> forwarder;
};

TEST_F(SlowLink, PastHalfASecondOfRoundTripNoFrameIsSentAndTheOtherPictureFreezes) {
    ASSERT_NO_FATAL_FAILURE(PeerJoinsTheGamesRoom());
    ASSERT_TRUE(Until([&] { return Count("SendSyncServer") == 1; }, 600));
    const std::int32_t mine = peer.Instantiate("PreSyncClient");
    PeerCall("SendSyncClient", CallTarget::master);
    ASSERT_TRUE(Until([&] { return Modules::startViewOnline; }));
    ASSERT_TRUE(Until([&] { return framesFromGame >= 3; }));

    // Slowed only once frames are flowing, because the handshake should not be part of what is
    // measured. The measured round trip then needs time to climb past 500 ms, so it is awaited.
    forwarder->delay = 0.3;
    forwarder->loss = 0.05;
    SlowPump(0.5);
    ASSERT_TRUE(SlowUntil([&] { return Game().roundTripTime() > 500; }, 10))
        << "the link is slow, rtt " << Game().roundTripTime();
    // Frames already on their way arrive; a large frame travels in fragments that are resent
    // when lost, so it may come a round trip or two late.
    ASSERT_TRUE(SlowQuiet(1.5, 6)) << "frames keep coming, rtt " << Game().roundTripTime();
    // Taken after the quiet period, so later growth in sent or seen could only come from new
    // captures and not from frames still under way.
    const int sent = RaceStats::viewSent, seen = framesFromGame, shown = RaceStats::viewShown;
    // Twenty copies, one a tick, so that losing some on the way still leaves frames to show. This
    // proves that the limit stops the game's sending and not its receiving.
    PeerStreams(mine, std::vector<std::string>(20, Frame(60, 80)));
    SlowPump(1.0);
    EXPECT_TRUE(SlowUntil([&] { return RaceStats::viewShown > shown; }, 3))
        << "the peer's frames still come in";
    EXPECT_EQ(RaceStats::viewSent, sent) << "no capture past the ping limit";
    EXPECT_EQ(framesFromGame, seen) << "the peer's picture of the game stands still";

    peer.LeaveRoom();
    // The outcome of this wait is not checked here; the comparison below reports a missing result
    // together with the state of the link.
    SlowUntil([&] { return RaceStats::result != RaceStats::Result::none; }, 10);
    EXPECT_EQ(RaceStats::result, RaceStats::Result::win)
        << RaceStats::ResultName() << ", link " << int(Game().status()) << ", rtt " << Game().roundTripTime();
    // A slow link must not be taken for a lost one: the peer's leaving is a win and no failure is
    // booked.
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::failNow, 0);
}

}  // namespace
