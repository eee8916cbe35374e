/*
 * Drives one relay over loopback with real clients, and with raw ENet peers where a message must
 * be one the real client would not send. A typical test brings its clients into the lobby or a
 * room, sets callbacks, makes a request and pumps until a callback or state shows the outcome;
 * nothing is delivered between pumps. Time stands still at the fixture's `now` unless a test moves
 * it, which makes stream ticks, message allowances and status lines countable. To show that
 * something did not happen, tests send a later message whose answer proves the earlier one was
 * handled, or pump some spare rounds.
 */
#include "RelayFixture.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace rooms_test {
namespace {

using namespace engine::net;

TEST_F(RelayFixture, CreateJoinAndListRooms) {
    auto& ann = InLobby("Ann");
    bool created = false;
    ann.onCreatedRoom = [&] { created = true; };
    std::string joinedName;
    ann.onOtherJoined = [&](std::int32_t, const std::string& name) { joinedName = name; };
    ann.CreateRoom("Fast lane", 2);
    ASSERT_TRUE(PumpUntil([&] { return created; }));
    EXPECT_TRUE(ann.isMaster());
    EXPECT_EQ(ann.roomName(), "Fast lane");

    auto& bo = InLobby("Bo");
    ASSERT_EQ(bo.roomList().size(), 1u);
    EXPECT_EQ(bo.roomList()[0].name, "Fast lane");
    EXPECT_EQ(bo.roomList()[0].players, 1);
    EXPECT_EQ(bo.roomList()[0].maxPlayers, 2);
    bool joined = false;
    bo.onJoinedRoom = [&] { joined = true; };
    bo.JoinRoom("Fast lane");
    // The two sides learn of the join from separate messages, so both are awaited before either is
    // inspected.
    ASSERT_TRUE(PumpUntil([&] { return joined && joinedName == "Bo"; }));
    EXPECT_FALSE(bo.isMaster());
    EXPECT_EQ(bo.masterActor(), ann.actorNumber());
    // Actors are numbered from 1 in the order they enter, and both clients must hold the same map.
    EXPECT_EQ(bo.actors(), (std::map<std::int32_t, std::string>{{1, "Ann"}, {2, "Bo"}}));
    EXPECT_EQ(ann.actors(), bo.actors());
}

TEST_F(RelayFixture, UnnamedRoomsAreNamedByTheRelayAndFoundByRandomJoin) {
    auto& ann = InRoom("Ann", "", true);
    EXPECT_FALSE(ann.roomName().empty());
    auto& bo = InLobby("Bo");
    bo.JoinRandomRoom();
    ASSERT_TRUE(PumpUntil([&] { return bo.inRoom(); }));
    EXPECT_EQ(bo.roomName(), ann.roomName());
    // InRoom creates rooms for two, so Ann and Bo have filled this one and Cy's random join has
    // nothing left to find.
    auto& cy = InLobby("Cy");
    std::string reason;
    cy.onRandomJoinFailed = [&](const std::string& why) { reason = why; };
    cy.JoinRandomRoom();
    ASSERT_TRUE(PumpUntil([&] { return !reason.empty(); })) << "a full room is not in the pool";
    EXPECT_TRUE(cy.inLobby());
}

TEST_F(RelayFixture, RefusedOperationsReportTheirFailure) {
    auto& ann = InRoom("Ann", "Taken", true);
    auto& bo = InLobby("Bo");
    // The five requests go out one at a time, each waiting for its failure, so that an index in
    // this list matches its request.
    std::vector<std::string> failures;
    bo.onCreateFailed = [&](const std::string& why) { failures.push_back("create: " + why); };
    bo.onJoinFailed = [&](const std::string& why) { failures.push_back("join: " + why); };
    bo.onRandomJoinFailed = [&](const std::string& why) { failures.push_back("random: " + why); };

    bo.CreateRoom("Taken", 2);
    ASSERT_TRUE(PumpUntil([&] { return failures.size() == 1; }));
    bo.JoinRoom("Nowhere");
    ASSERT_TRUE(PumpUntil([&] { return failures.size() == 2; }));
    bo.CreateRoom("Bad;name", 2);
    ASSERT_TRUE(PumpUntil([&] { return failures.size() == 3; }));

    ann.SetRoomOpen(false);
    // No callback is awaited for closing a room, so spare rounds let the relay handle it before
    // Bo, on another connection, tries to join.
    Settle();
    bo.JoinRoom("Taken");
    ASSERT_TRUE(PumpUntil([&] { return failures.size() == 4; }));
    bo.JoinRandomRoom();
    ASSERT_TRUE(PumpUntil([&] { return failures.size() == 5; }));
    EXPECT_EQ(failures[0], "create: a room of that name exists");
    EXPECT_EQ(failures[1], "join: no room of that name");
    // rfind from position 0 matches only at the start, so this checks the beginning of the reason
    // and leaves its ending free.
    EXPECT_EQ(failures[2].rfind("create: room name holds", 0), 0u) << failures[2];
    EXPECT_EQ(failures[3], "join: the room is closed");
    // A join by name is told that the room is closed, while a random join just finds no candidate.
    EXPECT_EQ(failures[4], "random: no open room");
    EXPECT_TRUE(bo.inLobby());
    EXPECT_EQ(ann.roomName(), "Taken");
}

TEST_F(RelayFixture, OnlyTheMasterClosesTheRoom) {
    auto& ann = InRoom("Ann", "Open", true);
    auto& raw = RawInLobby("Mallory");
    raw.Send(JoinRoom{"Open"});
    ASSERT_TRUE(PumpUntil([&] { return raw.Last<RoomJoined>() != nullptr; }));
    raw.Send(SetRoomOpen{false});  // a guest's request
    // Both messages travel reliably on one channel and so arrive in order; once RoomLeft comes
    // back, the relay has already dealt with the request to close.
    raw.Send(LeaveRoom{});
    ASSERT_TRUE(PumpUntil([&] { return raw.Last<RoomLeft>() != nullptr; }));
    auto& bo = InLobby("Bo");
    ASSERT_EQ(bo.roomList().size(), 1u);
    EXPECT_TRUE(bo.roomList()[0].open) << "a guest closed the room";
    ann.SetRoomOpen(false);
    Settle();
    bo.RequestRoomList();
    // The list is tested for being empty first, because the index would otherwise be out of range.
    ASSERT_TRUE(PumpUntil([&] { return !bo.roomList().empty() && !bo.roomList()[0].open; }));
}

TEST_F(RelayFixture, TheMasterLeavingHandsTheRoomOver) {
    auto& ann = InRoom("Ann", "Hand", true);
    auto& bo = InRoom("Bo", "Hand", false);
    // Zero can stand for "not told yet", because actor numbers start at 1.
    std::int32_t left = 0, master = 0;
    bool annLeft = false;
    bo.onOtherLeft = [&](std::int32_t actor) { left = actor; };
    bo.onMasterChanged = [&](std::int32_t actor) { master = actor; };
    ann.onLeftRoom = [&] { annLeft = true; };
    // Read before leaving, while Ann still holds her number in the room.
    const auto annActor = ann.actorNumber();
    ann.LeaveRoom();
    ASSERT_TRUE(PumpUntil([&] { return annLeft && master != 0; }));
    EXPECT_EQ(left, annActor);
    EXPECT_EQ(master, bo.actorNumber());
    EXPECT_TRUE(bo.isMaster());
    EXPECT_TRUE(ann.inLobby());
    EXPECT_EQ(bo.actors().size(), 1u);
}

TEST_F(RelayFixture, ADisconnectIsSeenAsOtherLeftAndTheEmptyRoomGoes) {
    auto& ann = InRoom("Ann", "Drop", true);
    auto& bo = InRoom("Bo", "Drop", false);
    bool annDisconnected = false, boSawLeave = false;
    ann.onDisconnected = [&] { annDisconnected = true; };
    bo.onOtherLeft = [&](std::int32_t) { boSawLeave = true; };
    ann.Disconnect();
    // Checked without a pump: onDisconnected has to run inside Disconnect itself. Bo, in contrast,
    // learns of it only through the relay, so his side is awaited.
    EXPECT_TRUE(annDisconnected);
    EXPECT_EQ(ann.status(), RoomClient::Status::disconnected);
    ASSERT_TRUE(PumpUntil([&] { return boSawLeave; }));
    EXPECT_TRUE(bo.isMaster());
    bo.LeaveRoom();
    // Bo was the last one in, so his leaving must remove the room as well.
    ASSERT_TRUE(PumpUntil([&] { return relay->roomCount() == 0; }));
}

TEST_F(RelayFixture, CallsReachTheirTargetsWithTheRelaysSender) {
    auto& ann = InRoom("Ann", "Calls", true);
    auto& bo = InRoom("Bo", "Calls", false);
    std::vector<RemoteCall> atAnn, atBo;
    ann.onCall = [&](const RemoteCall& call) { atAnn.push_back(call); };
    bo.onCall = [&](const RemoteCall& call) { atBo.push_back(call); };
    struct Case {
        RoomClient* from;
        CallTarget target;
        int toAnn, toBo;
    };
    // The last two numbers are the calls expected at Ann, the master, and at Bo. `all` includes
    // the sender, `others` leaves the sender out, and `master` comes back to Ann even when she is
    // the one calling.
    const Case cases[] = {
        {&bo, CallTarget::master, 1, 0}, {&bo, CallTarget::others, 1, 0},
        {&bo, CallTarget::all, 1, 1},    {&ann, CallTarget::others, 0, 1},
        {&ann, CallTarget::master, 1, 0}, {&ann, CallTarget::all, 1, 1},
    };
    for (const auto& c : cases) {
        atAnn.clear();
        atBo.clear();
        c.from->Call(1, "AskJoinRoom", c.target, {c.from == &ann ? "Ann" : "Bo"});
        // A marker from the sender to everyone shows the case's calls have all arrived.
        c.from->Call(1, "Marker", CallTarget::all);
        ASSERT_TRUE(PumpUntil([&] {
            return !atAnn.empty() && atAnn.back().method == "Marker" && !atBo.empty() &&
                   atBo.back().method == "Marker";
        }));
        // One is taken off for the marker. For Bo calling `others`, Ann holds two calls, giving 1,
        // and Bo holds only the marker, giving 0.
        EXPECT_EQ(int(atAnn.size()) - 1, c.toAnn) << int(c.target);
        EXPECT_EQ(int(atBo.size()) - 1, c.toBo) << int(c.target);
        for (const auto* list : {&atAnn, &atBo})
            for (const auto& call : *list)
                EXPECT_EQ(call.sender, c.from->actorNumber());
    }
    // The lists are cleared at the start of a case, so they still hold the last one, Ann calling
    // `all`, whose first call carries her name.
    EXPECT_EQ(atBo.front().args, std::vector<std::string>{"Ann"});
}

TEST_F(RelayFixture, ACallTooLargeForTheRelayIsKeptBackAndTheConnectionKept) {
    auto& ann = InRoom("Ann", "Big", true);
    auto& bo = InRoom("Bo", "Big", false);
    std::vector<std::size_t> sizes;
    bo.onCall = [&](const RemoteCall& call) { sizes.push_back(call.args.at(0).size()); };
    // The argument alone is 16384 bytes, so with the rest of the message it passes the 16 KiB
    // limit and Call returns false. At 15360 bytes the next one leaves 1 KiB for the rest.
    EXPECT_FALSE(ann.Call(1, "SendSyncAvatar", CallTarget::others, {std::string(16 * 1024, 'j')}));
    EXPECT_TRUE(ann.Call(1, "SendSyncAvatar", CallTarget::others, {std::string(15 * 1024, 'j')}));
    ASSERT_TRUE(PumpUntil([&] { return !sizes.empty(); }));
    // Exactly one size, so nothing of the refused call reached Bo, not even a shortened form.
    EXPECT_EQ(sizes, std::vector<std::size_t>{15 * 1024});
    EXPECT_TRUE(ann.inRoom());
}

TEST_F(RelayFixture, AForgedSenderIsOverwritten) {
    auto& ann = InRoom("Ann", "Forge", true);
    auto& raw = RawInLobby("Mallory");
    raw.Send(JoinRoom{"Forge"});
    ASSERT_TRUE(PumpUntil([&] { return raw.Last<RoomJoined>() != nullptr; }));
    // The number is copied out at once: Last returns a pointer into `received`, which may move
    // when more messages arrive.
    const auto mallory = raw.Last<RoomJoined>()->self;
    std::vector<RemoteCall> calls;
    ann.onCall = [&](const RemoteCall& call) { calls.push_back(call); };
    // The second field claims Ann as the sender. The relay must replace it with the number of the
    // connection the call came in on, since receivers have only this field to tell who called.
    raw.Send(Call{CallTarget::master, ann.actorNumber(), 1, "SendKickPlayer", {"Ann"}});
    ASSERT_TRUE(PumpUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls[0].sender, mallory);
    EXPECT_NE(calls[0].sender, ann.actorNumber());
}

TEST_F(RelayFixture, ObjectsAreClonesEverywhereReplayedToLateJoinersAndGoWithTheirOwner) {
    auto& ann = InRoom("Ann", "Objects", true);
    const auto view = ann.Instantiate("PreSyncServer");
    ASSERT_NE(view, 0);
    ASSERT_NE(ann.FindObject("PreSyncServer(Clone)"), nullptr);
    auto& bo = InRoom("Bo", "Objects", false);  // joins after the object was made
    // Being in the room does not yet mean its objects have arrived, so the replayed one is awaited
    // separately. Its name is the prefab's with "(Clone)" added, on the maker's side too.
    ASSERT_TRUE(PumpUntil([&] { return bo.FindObject("PreSyncServer(Clone)") != nullptr; }));
    const auto* seen = bo.FindObject("PreSyncServer(Clone)");
    EXPECT_EQ(seen->view, view);
    EXPECT_EQ(seen->owner, ann.actorNumber());

    const auto boView = bo.Instantiate("PreSyncClient", 1, 2, 3);
    ASSERT_TRUE(PumpUntil([&] { return ann.FindObject("PreSyncClient(Clone)") != nullptr; }));
    EXPECT_EQ(ann.FindObject("PreSyncClient(Clone)")->view, boView);
    EXPECT_FLOAT_EQ(ann.FindObject("PreSyncClient(Clone)")->z, 3);

    std::vector<std::string> gone;
    bo.onObjectDestroyed = [&](const NetworkObject& object) { gone.push_back(object.name); };
    ann.LeaveRoom();
    ASSERT_TRUE(PumpUntil([&] { return bo.actors().size() == 1; }));
    // Only Ann's object goes; the one Bo made stays, which the next check confirms.
    EXPECT_EQ(gone, std::vector<std::string>{"PreSyncServer(Clone)"});
    EXPECT_EQ(bo.objects().size(), 1u);
    EXPECT_TRUE(ann.objects().empty()) << "leaving a room drops its objects";
}

TEST_F(RelayFixture, OnlyTheOwnerDestroysAnObject) {
    auto& ann = InRoom("Ann", "Keep", true);
    const auto view = ann.Instantiate("PreSyncServer");
    auto& raw = RawInLobby("Mallory");
    raw.Send(JoinRoom{"Keep"});
    // Waiting for the replayed object proves that the relay knows it and that the raw peer is in
    // the room, so what follows is refused for ownership alone.
    ASSERT_TRUE(PumpUntil([&] { return raw.Last<Instantiate>() != nullptr; }));
    raw.Send(DestroyObject{view});
    raw.Send(Instantiate{view, 0, "Impostor"});  // another's view number
    raw.Send(LeaveRoom{});
    // The relay handles this peer's reliable messages in order, so RoomLeft means that the destroy
    // and the second Instantiate have both been dealt with.
    ASSERT_TRUE(PumpUntil([&] { return raw.Last<RoomLeft>() != nullptr; }));
    ASSERT_EQ(ann.objects().size(), 1u);
    // The prefab is checked as well as the count: an accepted Instantiate with the same view could
    // replace the entry and still leave one object.
    EXPECT_EQ(ann.objects().at(view).prefab, "PreSyncServer");
}

TEST_F(RelayFixture, StreamsComeOnlyFromTheOwnerAtTwentyTicks) {
    auto& ann = InRoom("Ann", "Streams", true);
    auto& raw = RawInLobby("Mallory");
    raw.Send(JoinRoom{"Streams"});
    ASSERT_TRUE(PumpUntil([&] { return raw.Last<RoomJoined>() != nullptr; }));
    const auto view = ann.Instantiate("PreSyncServer");
    int frame = 0;
    // The writer is called once per tick, so `frame` counts ticks rather than polls.
    ann.SetStreamWriter(view, [&](std::vector<std::string>& items) {
        items.push_back("frame " + std::to_string(++frame));
    });
    // One second of frames at the client's clock: 20 ticks, not one per poll.
    for (int step = 0; step < 100; ++step) {
        now += 0.01;
        Pump();
    }
    // 100 steps of 0.01 s make one second, and 20 ticks are one per 0.05 s, or about every fifth
    // step. One tick either way allows for where the first falls and for rounding of the summed
    // time.
    EXPECT_GE(frame, 19);
    EXPECT_LE(frame, 21);
    ASSERT_TRUE(PumpUntil([&] { return raw.Last<Stream>() != nullptr; }));
    EXPECT_EQ(raw.Last<Stream>()->sender, ann.actorNumber());
    EXPECT_EQ(raw.Last<Stream>()->view, view);

    std::vector<std::string> atAnn;
    ann.onStream = [&](std::int32_t, std::int32_t, const std::vector<std::string>& items) {
        atAnn.insert(atAnn.end(), items.begin(), items.end());
    };
    raw.Send(Stream{view, ann.actorNumber(), {"forged"}}, kStreamChannel);
    raw.Send(Call{CallTarget::all, 0, 1, "Marker", {}});
    bool marker = false;
    // Setting this after the send is early enough, because nothing is delivered until the next
    // pump.
    ann.onCall = [&](const RemoteCall&) { marker = true; };
    ASSERT_TRUE(PumpUntil([&] { return marker; }));
    // ENet keeps order only within a channel, so the marker does not prove that the stream has
    // been handled; the extra rounds give it time to show up.
    Settle();
    EXPECT_TRUE(atAnn.empty()) << "a stream on someone else's view was relayed";
}

TEST_F(RelayFixture, AnotherGameVersionIsRefusedWithTheReason) {
    auto& client = Connect("Ann", "v2.0");
    bool disconnected = false;
    client.onDisconnected = [&] { disconnected = true; };
    ASSERT_TRUE(PumpUntil([&] { return disconnected; }));
    // The reason has to name both the version the client brought and the one the relay serves.
    EXPECT_NE(client.refusedReason().find("v2.0"), std::string::npos) << client.refusedReason();
    EXPECT_NE(client.refusedReason().find("v1.0"), std::string::npos) << client.refusedReason();
    auto& badName = Connect("Ann;Bo");
    ASSERT_TRUE(PumpUntil([&] {
        // The client count is awaited too, so that both refused connections are gone from the
        // relay and not just closed at their own end.
        return badName.status() == RoomClient::Status::disconnected && relay->clientCount() == 0;
    }));
    // Looks for the semicolon in its quotation marks, so the reason must name the offending
    // character.
    EXPECT_NE(badName.refusedReason().find("\";\""), std::string::npos) << badName.refusedReason();
}

TEST_F(RelayFixture, VersionsListedAreServed) {
    server::RelayOptions options;
    options.versions = {"v1.0", "v2.0"};
    // Replaces the relay that SetUp started. This has to come before any client connects, as
    // clients take the port from the current relay.
    StartRelay(options);
    auto& client = Connect("Ann", "v2.0");
    EXPECT_TRUE(PumpUntil([&] { return client.inLobby(); }));
}

TEST_F(RelayFixture, TheRoomLimitHolds) {
    server::RelayOptions options;
    options.maxRooms = 1;
    StartRelay(options);
    InRoom("Ann", "One", true);
    auto& bo = InLobby("Bo");
    std::string reason;
    bo.onCreateFailed = [&](const std::string& why) { reason = why; };
    // The name differs from Ann's room, so the refusal can only come from the limit and not from a
    // clash of names.
    bo.CreateRoom("Two", 2);
    ASSERT_TRUE(PumpUntil([&] { return !reason.empty(); }));
    EXPECT_EQ(reason, "this relay holds its most rooms");
}

TEST_F(RelayFixture, ConnectionLimitsRefuseWithAReason) {
    struct Case {
        const char* what;
        std::size_t maxClients, perAddress;
        const char* reason;
    };
    // In each case one limit is 1 and the other 64, so Ann alone uses up the tested limit and the
    // other cannot cause the refusal.
    const Case cases[] = {
        {"clients", 1, 64, "the room server is full, try again later"},
        {"per address", 64, 1, "too many connections from this address"},
    };
    for (const auto& c : cases) {
        // Clients of the previous case belong to the relay about to be replaced, so they go first.
        clients.clear();
        server::RelayOptions options;
        options.maxClients = c.maxClients;
        options.connectionsPerAddress = c.perAddress;
        StartRelay(options);
        InLobby("Ann");
        auto& late = Connect("Bo");
        bool disconnected = false;
        late.onDisconnected = [&] { disconnected = true; };
        ASSERT_TRUE(PumpUntil([&] { return disconnected; })) << c.what;
        EXPECT_EQ(late.refusedReason(), c.reason) << c.what;
        // Ann is still connected, and the refused client takes up no place.
        EXPECT_EQ(relay->clientCount(), 1u) << c.what;
    }
}

TEST_F(RelayFixture, AReliableFloodDisconnectsAndAStreamFloodIsDropped) {
    server::RelayOptions options;
    options.messagesPerSecond = 10;
    options.messageBurst = 20;
    StartRelay(options);  // the clock stands still, so no token comes back
    auto& ann = InRoom("Ann", "Flood", true);
    auto& raw = RawInLobby("Mallory");  // the greeting and its list took one token
    raw.Send(JoinRoom{"Flood"});
    ASSERT_TRUE(PumpUntil([&] { return raw.Last<RoomJoined>() != nullptr; }));
    // A raw peer has to make up its own view number: as actor 2 it uses 2 * 1000 + 1 = 2001, a
    // number in its own range.
    raw.Send(Instantiate{raw.Last<RoomJoined>()->self * 1000 + 1, 0, "PreSyncClient"});
    ASSERT_TRUE(PumpUntil([&] { return !ann.objects().empty(); }));
    int streams = 0;
    ann.onStream = [&](std::int32_t, std::int32_t, const std::vector<std::string>&) { ++streams; };
    const auto view = raw.Last<RoomJoined>()->self * 1000 + 1;
    for (int i = 0; i < 40; ++i)
        raw.Send(Stream{view, 0, {"x"}}, kStreamChannel);
    Settle();
    // Of the 20 tokens the greeting, the join and the object took one each, which leaves 17 for
    // the 40 streams. Fewer may arrive, since streams are not sent reliably.
    EXPECT_LE(streams, 17) << "streams past the bucket were relayed";
    EXPECT_GT(streams, 0);
    EXPECT_FALSE(raw.disconnected) << "a stream flood only drops streams";
    // With the bucket empty, a reliable message cannot just be dropped like a stream, so the relay
    // ends the connection.
    for (int i = 0; i < 5; ++i)
        raw.Send(ListRooms{});
    ASSERT_TRUE(PumpUntil([&] { return raw.disconnected; }));
    ASSERT_TRUE(PumpUntil([&] { return ann.actors().size() == 1; }));
}

TEST_F(RelayFixture, OversizedAndMalformedMessagesDisconnect) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The first holds a string that fills the 16 KiB by itself, so the whole message exceeds them.
    // The last is well formed, but of a kind that only the relay may send.
    const Case cases[] = {
        {"over 16 KiB", Encode(Call{CallTarget::all, 0, 1, "m", {std::string(16 * 1024, 'x')}})},
        {"cut short", {16, 2, 0}},
        {"unknown type", {250}},
        {"relay-only message", Encode(MasterChanged{1})},
    };
    for (const auto& c : cases) {
        // Each case needs a new connection, as the one before was closed. It is greeted first, so
        // that the bytes under test cause the disconnect and not a missing greeting.
        auto& raw = RawInLobby("Mallory");
        raw.SendBytes(c.bytes);
        EXPECT_TRUE(PumpUntil([&] { return raw.disconnected; })) << c.what;
    }
    auto& ann = InLobby("Ann");
    EXPECT_TRUE(ann.inLobby()) << "the relay still serves after bad input";
}

TEST_F(RelayFixture, NothingButAGreetingIsAcceptedFirst) {
    // Connected by hand, because RawInLobby would send the greeting this test leaves out.
    raws.push_back(std::make_unique<RawPeer>(relay->port()));
    auto& raw = *raws.back();
    ASSERT_TRUE(PumpUntil([&] { return raw.connected; }));
    raw.Send(CreateRoom{"Early", 2});
    ASSERT_TRUE(PumpUntil([&] { return raw.disconnected; }));
    EXPECT_EQ(relay->roomCount(), 0u);
}

TEST_F(RelayFixture, TheRoundTripTimeIsMeasuredOnTheLink) {
    auto& ann = InRoom("Ann", "Ping", true);
    // ENet starts from a guess of 500 ms; answered reliable messages bring in the loopback's.
    ASSERT_TRUE(PumpUntil([&] {
        // Asking inside the condition sends a fresh reliable message every round, and ENet smooths
        // its estimate over their acknowledgements.
        ann.RequestRoomList();
        return ann.roundTripTime() < 100;
    }));
}

TEST_F(RelayFixture, RoomEventsAndAMinutelyStatusAreLogged) {
    TempDir dir;
    // The log's level is shared by the whole process, so it is kept here and put back before the
    // file is read.
    const auto level = engine::Log::level();
    engine::Log::SetLevel(engine::Log::Level::info);
    engine::Log::SetFile(dir / "relay.log");
    auto& ann = InRoom("Ann", "Logged", true);
    InRoom("Bo", "Logged", false);
    ann.LeaveRoom();
    ASSERT_TRUE(PumpUntil([&] { return ann.inLobby(); }));
    // The clock goes from 1000 to 1059, still inside the minute, and then to 1061, past it. Two
    // pumps with one crossing must give one status line.
    now += 59;
    Pump();
    now += 2;
    Pump();
    engine::Log::SetLevel(level);
    engine::Log::SetFile("/dev/null");  // closes the test's file before it is read and removed
    std::ifstream in(dir / "relay.log");
    std::stringstream text;
    text << in.rdbuf();
    const auto log = text.str();
    // Ann is back in the lobby but still connected, hence two clients and only one of them in a
    // room. The room went to Bo, actor 2, when she left.
    for (const char* line : {"Ann created room Logged for 2", "Bo joined room Logged as actor 2 (2/2)",
                             "Ann left room Logged (1/2)", "room Logged handed to actor 2",
                             "status clients=2 rooms=1 inRooms=1"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " missing from:\n" << log;
    std::size_t statusLines = 0;
    // Each search starts one character past the last hit, so every occurrence is counted once.
    for (auto at = log.find("status clients"); at != std::string::npos; at = log.find("status clients", at + 1))
        ++statusLines;
    EXPECT_EQ(statusLines, 1u);
}

}  // namespace
}  // namespace rooms_test
