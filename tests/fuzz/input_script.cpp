// The `--input` script: parsed, then played to its end against a sink that checks what it gets.
#include <cmath>

#include "FuzzInput.h"
#include "engine/platform/InputScript.h"

namespace {

// Counts presses and releases: whatever the script, nothing stays pressed once it has played.
class CheckingSink : public engine::ScriptSink {
public:
    void Pointer(Phase phase, engine::Vector2 point) override {
        FUZZ_CHECK(std::isfinite(point.x) && std::isfinite(point.y));
        pressed += phase == Phase::down ? 1 : phase == Phase::up ? -1 : 0;
    }
    void Key(int scancode, bool down) override {
        FUZZ_CHECK(scancode > 0);
        keys += down ? 1 : -1;
    }
    int pressed = 0, keys = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = engine::ParseInputScript(fuzz::Text(data, size), engine::ScancodeFromName);
    FUZZ_CHECK(parsed.ok() == (parsed.errorLine == 0));
    if (!parsed.ok())
        return 0;
    double last = 0;
    for (const auto& event : parsed.events) {
        FUZZ_CHECK(event.seconds >= last && std::isfinite(event.seconds));
        last = event.seconds;
        if (event.verb == engine::ScriptEvent::Verb::tap)
            FUZZ_CHECK(event.point.x >= 0 && event.point.x <= 480 && event.point.y >= 0 &&
                       event.point.y <= 800);
    }

    // Frames at each event's time and a few between, so every gesture runs to its end.
    engine::InputScriptPlayer player(parsed.events);
    CheckingSink sink;
    std::size_t frames = 0;
    for (const auto& event : parsed.events) {
        player.Frame(event.seconds, sink);
        ++frames;
    }
    const std::size_t limit = frames + 16 * (parsed.events.size() + 1);
    while (!player.finished() && frames < limit) {
        player.Frame(last, sink);
        ++frames;
    }
    FUZZ_CHECK(player.finished());
    FUZZ_CHECK(sink.pressed == 0 && sink.keys == 0);
    return 0;
}
