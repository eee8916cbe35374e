/*
 * Checks the byte encoding of room messages and the rules for player and room names. The
 * round-trip, truncation and mutation tests all run over the list from Samples, so a message type
 * added there is covered by the three at once. Equality is judged on encoded bytes: a decoded
 * message is encoded again and compared with the bytes it came from. Hand-written byte lists add
 * input that is wrong from the start, and a refusal has to carry a reason.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/net/protocol/NameRules.h"
#include "engine/net/protocol/RoomMessages.h"

namespace {

using namespace engine::net;

// One value for each alternative of Message. Some carry awkward content: an argument made of a
// zero byte and 0xff, whose explicit length of 2 keeps the zero from ending the string, a negative
// float, and a stream item of exactly 8 * 1024 bytes.
std::vector<Message> Samples() {
    return {
        Hello{"v1.0", "Ann"},
        Refused{"game version v2.0 is not served here"},
        ListRooms{},
        RoomList{{{"room-1", 1, 2, true}, {"Fast lane", 2, 2, false}}},
        CreateRoom{"", 2},
        JoinRoom{"Fast lane"},
        JoinRandom{},
        LeaveRoom{},
        SetRoomOpen{false},
        RoomJoined{"Fast lane", 2, 1, 2, false, {{1, "Ann"}, {2, "Bo"}}},
        OperationFailed{Operation::joinRandom, "no open room"},
        ActorJoined{{2, "Bo"}},
        ActorLeft{1},
        MasterChanged{2},
        RoomLeft{},
        Call{CallTarget::master, 2, 1, "AskJoinRoom", {"Bo", std::string("\0\xff", 2)}},
        Instantiate{2001, 2, "PreSyncClient", 1.5f, -2.f, 0.25f},
        DestroyObject{2001},
        Stream{1001, 1, {std::string(8 * 1024, 'j')}},
        Redirect{"10.0.0.2:7777", "Far", Operation::joinRandom},
    };
}

TEST(RoomMessages, EveryMessageSurvivesTheRoundTrip) {
    const auto samples = Samples();
    // Only the number of entries is compared, so full coverage also depends on each type appearing
    // just once in Samples.
    ASSERT_EQ(samples.size(), std::variant_size_v<Message>) << "add the new message to Samples";
    for (const auto& sample : samples) {
        const auto bytes = Encode(sample);
        const auto decoded = Decode(bytes);
        // An assertion that ends the test, because the message is dereferenced right below.
        ASSERT_TRUE(decoded.message) << "type " << int(bytes[0]) << ": " << decoded.error;
        // The index shows that the same alternative came back, the bytes that its encoded fields
        // did. This way the message structs need no comparison operators.
        EXPECT_EQ(decoded.message->index(), sample.index());
        EXPECT_EQ(Encode(*decoded.message), bytes) << "type " << int(bytes[0]);
    }
}

// A field that Encode left out would pass the byte comparison above, since both encodings would
// lack it. Here values are read back by name instead.
TEST(RoomMessages, FieldsComeBackAsWritten) {
    const auto decoded = Decode(Encode(Call{CallTarget::all, 7, 1, "SendSyncAvatar", {"ab", ""}}));
    ASSERT_TRUE(decoded.message);
    const auto& call = std::get<Call>(*decoded.message);
    EXPECT_EQ(call.target, CallTarget::all);
    EXPECT_EQ(call.sender, 7);
    EXPECT_EQ(call.method, "SendSyncAvatar");
    EXPECT_EQ(call.args, (std::vector<std::string>{"ab", ""}));
    // Taken by value, as the result of Decode is a temporary that dies at the end of this
    // statement; a reference into it would dangle.
    const auto object = std::get<Instantiate>(
        *Decode(Encode(Instantiate{3004, 3, "PreSyncServer", 0, 4.5f, -1})).message);
    EXPECT_EQ(object.view, 3004);
    EXPECT_FLOAT_EQ(object.y, 4.5f);
}

// Cuts each encoding at every length from zero to one byte short of whole. A cut may fall inside a
// field or exactly between two, and neither may pass for a complete message.
TEST(RoomMessages, EveryCutShortMessageIsRefused) {
    for (const auto& sample : Samples()) {
        const auto bytes = Encode(sample);
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            const auto decoded = Decode(std::span(bytes.data(), size));
            EXPECT_FALSE(decoded.message) << "type " << int(bytes[0]) << " cut to " << size;
            EXPECT_FALSE(decoded.error.empty());
        }
    }
}

// Mutated messages (a fixed seed, so a failure repeats): decoding never reads out of bounds
// (the sanitizer build watches) and whatever it accepts encodes back to the same bytes.
TEST(RoomMessages, MutatedMessagesDecodeToSomethingConsistentOrToAnError) {
    // The standard fixes the sequence mt19937 gives for a seed, but not the results of its
    // distributions. Plain remainders therefore keep the mutations the same on every standard
    // library.
    std::mt19937 random(17);
    for (const auto& sample : Samples()) {
        const auto original = Encode(sample);
        for (int round = 0; round < 300; ++round) {
            auto bytes = original;
            // One to four writes. A position can be picked twice or get its old value back, so a
            // round may leave the message intact, and the check below holds for that too.
            const int flips = 1 + static_cast<int>(random() % 4);
            for (int f = 0; f < flips; ++f)
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            // About one round in four is also cut. The + 1 makes the full length a possible result
            // next to zero.
            if (random() % 4 == 0)
                bytes.resize(random() % (bytes.size() + 1));
            // Accepted bytes can only come back identical if a value has one valid encoding. A
            // flag byte of 2 read as true would return as another byte, so it has to be refused.
            const auto decoded = Decode(bytes);
            if (decoded.message)
                EXPECT_EQ(Encode(*decoded.message), bytes) << "type " << int(original[0]);
            else
                EXPECT_FALSE(decoded.error.empty());
        }
    }
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int v : values)
        bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

// Each case names a fragment of the expected error, so the wording may change around it, while a
// refusal for a different reason still fails.
TEST(RoomMessages, MalformedInputIsRefusedWithAReason) {
    const auto withTrailing = [] {
        auto bytes = Encode(LeaveRoom{});
        bytes.push_back(0);
        return bytes;
    }();
    // Encode does not enforce these limits, which is why it can build the oversized messages. The
    // stream item is one byte longer than the one in Samples that must decode, so the two together
    // pin that limit.
    auto longMethod = Encode(Call{CallTarget::others, 0, 1, std::string(65, 'm'), {}});
    auto tooManyArgs = Encode(Call{CallTarget::others, 0, 1, "m", std::vector<std::string>(17)});
    auto bigItem = Encode(Stream{1001, 0, {std::string(8 * 1024 + 1, 'x')}});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // The first byte is the message type. In the text case a length starting with 5 is followed by
    // a single 'a', so the text would run past the buffer.
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"type zero", Bytes({0}), "unknown message type"},
        {"type past the last", Bytes({200}), "unknown message type"},
        {"text length past the end", Bytes({6, 5, 0, 'a'}), "ends inside"},
        {"room count past the bytes", Bytes({4, 0xff, 0x7f, 0, 0}), "count"},
        {"flag of 2", Bytes({9, 2}), "flag"},
        {"call target 3", Bytes({16, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}), "call target"},
        {"operation 9", Bytes({11, 9, 0, 0}), "room operation"},
        {"trailing byte", withTrailing, "left after"},
        {"method of 65 bytes", longMethod, "limit"},
        {"seventeen call arguments", tooManyArgs, "count"},
        {"stream item over 8 KiB", bigItem, "limit"},
    };
    for (const auto& c : cases) {
        const auto decoded = Decode(c.bytes);
        EXPECT_FALSE(decoded.message) << c.what;
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << c.what << ": " << decoded.error;
    }
}

// Both checks return an empty result for an accepted name. They agree on separators and control
// characters and differ in length: players stop at 24, rooms at 32.
TEST(NameRules, NamesAreCheckedForLengthSeparatorAndControls) {
    struct Case {
        std::string name;
        bool player, room;
    };
    // Length counts characters, not bytes: 24 letters with one replaced by a two-byte character
    // take 25 bytes and still pass as a player name, while 25 plain letters do not.
    const Case cases[] = {
        {"Ann", true, true},
        {"", false, false},
        {std::string(24, 'a'), true, true},
        {std::string(25, 'a'), false, true},
        {std::string(32, 'a'), false, true},
        {std::string(33, 'a'), false, false},
        {"\xd8\xb9\xd9\x84\xd9\x8a", true, true},  // three Arabic letters, six bytes
        {std::string(24, 'a').replace(0, 1, "\xc3\xa9"), true, true},
        {"Ann;Bo", false, false},
        {"Ann\nBo", false, false},
        {std::string("A\0B", 3), false, false},
        {"Ann\x7f", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckPlayerName(c.name).empty(), c.player) << c.name;
        EXPECT_EQ(CheckRoomName(c.name).empty(), c.room) << c.name;
    }
}

}  // namespace
