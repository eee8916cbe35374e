#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

/// One line of an input script: at `seconds` (unscaled, since launch) do `verb`.
struct ScriptEvent {
    enum class Verb { tap, swipe, doubletap, key, back };
    enum class Direction { left, right, up, down };
    double seconds = 0;
    Verb verb = Verb::tap;
    Vector2 point{0};                       ///< tap: reference layout, top left, y down
    Direction direction = Direction::left;  ///< swipe
    int scancode = 0;                       ///< key
    int line = 0;                           ///< 1-based line of the script
};

/// A parsed script, or the first line that is wrong and why.
struct ScriptParse {
    std::vector<ScriptEvent> events;
    int errorLine = 0;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Parses `<seconds> <verb> [args]` lines (blank lines and `#` comments skipped): `tap X Y` with
/// X 0–480 and Y 0–800, `swipe left|right|up|down`, `doubletap`, `key NAME`, `back`. Times never
/// decrease. `scancodeOf` turns a key name into a scancode, 0 for an unknown name.
ScriptParse ParseInputScript(std::string_view text,
                             const std::function<int(std::string_view)>& scancodeOf);
/// SDL's scancode names ("Left", "Space", "Return", "A"); 0 when unknown.
int ScancodeFromName(std::string_view name);
/// Reads and parses a file; an unreadable file is an error on line 0. Errors read
/// "FILE:LINE: reason".
ScriptParse LoadInputScript(const std::filesystem::path& file);

/// What a script does to the input, in reference-layout units for pointers.
class ScriptSink {
public:
    virtual ~ScriptSink() = default;
    enum class Phase { down, move, up };
    virtual void Pointer(Phase phase, Vector2 referencePoint) = 0;
    virtual void Key(int scancode, bool down) = 0;
    /// Whether anything on screen takes input now. Events that fall due while nothing does (a
    /// loading screen) wait for the first frame that does, so a script need not know how long
    /// loading takes.
    virtual bool TakesInput() const { return true; }
};

/// Plays a script frame by frame: each event starts at the first frame whose time reaches it
/// and whose screen takes input (events held meanwhile then start in order, each once the one
/// before has finished), and gestures spread over the frames that follow (a tap releases on the
/// next frame, a swipe moves 40 units on each of three frames then releases, a double tap taps
/// twice six frames apart, a key goes up on the next frame).
class InputScriptPlayer {
public:
    static constexpr float kSwipeStep = 40;
    static constexpr int kSwipeFrames = 3;
    static constexpr int kDoubleTapGap = 6;
    static constexpr Vector2 kGesturePoint{240, 400};

    explicit InputScriptPlayer(std::vector<ScriptEvent> events);
    /// One frame at `seconds` since launch: starts the due events and sends this frame's part of
    /// every gesture in progress.
    void Frame(double seconds, ScriptSink& sink);
    /// Every event started and every gesture finished.
    bool finished() const;

private:
    struct Action {
        std::int64_t frame;
        bool pointer;
        ScriptSink::Phase phase;
        Vector2 point;
        int scancode;
    };
    void Schedule(const ScriptEvent& event);
    void Tap(std::int64_t frame, Vector2 point);

    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
    std::int64_t frame_ = 0;
    bool held_ = false;  // events fell due while the screen took no input
    std::deque<Action> actions_;  // ordered by frame
};

}  // namespace engine
