/*
 * Turns a text script into timed input and plays it into a sink frame by frame. LoadInputScript
 * reads the file and hands its text to ParseInputScript, which yields either a complete event list
 * in time order or the first error. InputScriptPlayer takes that list: its Frame method expands
 * due events into single pointer and key actions in a queue, then sends those whose frame has
 * come. Event times are in seconds, but the steps within a gesture are counted in calls to Frame,
 * so the player expects one call per frame.
 */
#include "engine/platform/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// The words are views into the line, so the script text must outlive them. A carriage return
// counts as a blank, which lets files with Windows line endings parse.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        // Blanks at the end of a line leave start equal to i, and this test keeps them from adding
        // an empty word.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number, so "12px" fails. from_chars also accepts "inf" and "nan"; those
// are refused here because a NaN would slip through the range and order comparisons made later.
bool Number(std::string_view word, double& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

using Verb = ScriptEvent::Verb;
using Direction = ScriptEvent::Direction;

// Fills the event's arguments from the words after the verb; an error text when they are wrong.
std::string Arguments(ScriptEvent& event, std::string_view verb,
                      const std::vector<std::string_view>& args,
                      const std::function<int(std::string_view)>& scancodeOf) {
    // Gives an empty text when the count fits, so each verb can return the result directly as its
    // own error.
    const auto want = [&](std::size_t count, const char* usage) -> std::string {
        return args.size() == count ? std::string() : std::string("expected ") + usage;
    };
    if (verb == "tap") {
        event.verb = Verb::tap;
        if (auto e = want(2, "tap X Y"); !e.empty())
            return e;
        double x = 0, y = 0;
        if (!Number(args[0], x) || !Number(args[1], y))
            return "tap wants two numbers, X and Y";
        // The edges count as inside: 480 and 800 pass, 480.5 does not.
        if (x < 0 || x > 480 || y < 0 || y > 800)
            return "tap point must lie within 0-480 by 0-800";
        event.point = Vector2(static_cast<float>(x), static_cast<float>(y));
        return {};
    }
    if (verb == "swipe") {
        event.verb = Verb::swipe;
        if (auto e = want(1, "swipe left|right|up|down"); !e.empty())
            return e;
        static const std::pair<std::string_view, Direction> kDirections[] = {
            {"left", Direction::left},
            {"right", Direction::right},
            {"up", Direction::up},
            {"down", Direction::down}};
        for (const auto& [name, direction] : kDirections) {
            if (args[0] == name) {
                event.direction = direction;
                return {};
            }
        }
        return "swipe goes left, right, up or down, not \"" + std::string(args[0]) + "\"";
    }
    if (verb == "key") {
        event.verb = Verb::key;
        if (auto e = want(1, "key NAME"); !e.empty())
            return e;
        // Zero or less from the lookup means the name is unknown, so no event with an unusable
        // scancode gets into the list.
        event.scancode = scancodeOf(args[0]);
        if (event.scancode <= 0)
            return "unknown key name \"" + std::string(args[0]) + "\"";
        return {};
    }
    if (verb == "doubletap") {
        event.verb = Verb::doubletap;
        return want(0, "doubletap without arguments");
    }
    if (verb == "back") {
        event.verb = Verb::back;
        return want(0, "back without arguments");
    }
    return "unknown verb \"" + std::string(verb) + "\" (tap, swipe, doubletap, key, back)";
}

}  // namespace

ScriptParse ParseInputScript(std::string_view text,
                             const std::function<int(std::string_view)>& scancodeOf) {
    ScriptParse parse;
    int number = 0;
    double last = 0;
    std::size_t start = 0;
    // The test is <= so that a last line without a newline is still read. For "1 back" the search
    // finds no newline, end becomes 6 and start 7, and the loop stops after that one line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Without a '#', find returns npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> words = Words(line);
        if (words.empty())
            continue;
        ScriptEvent event;
        event.line = number;
        std::string error;
        // The order of these checks matters: the word count must be known to be at least two
        // before words[1] and the range from the third word on are used.
        if (!Number(words[0], event.seconds) || event.seconds < 0)
            error = "the line must start with the time in seconds, not \"" +
                    std::string(words[0]) + "\"";
        else if (event.seconds < last)
            error = "time goes back (" + std::string(words[0]) + " after an earlier, later time)";
        else if (words.size() < 2)
            error = "a verb must follow the time";
        else
            error = Arguments(event, words[1], {words.begin() + 2, words.end()}, scancodeOf);
        if (!error.empty()) {
            // Events already read are dropped, so a faulty script never plays in part.
            parse.events.clear();
            parse.errorLine = number;
            parse.error = std::move(error);
            return parse;
        }
        // Only a smaller time is refused, so two events may share the same time and keep their
        // order in the script.
        last = event.seconds;
        parse.events.push_back(event);
    }
    return parse;
}

int ScancodeFromName(std::string_view name) {
    // SDL expects a null-terminated string, which a string_view does not promise.
    const std::string copy(name);
    return static_cast<int>(SDL_GetScancodeFromName(copy.c_str()));
}

ScriptParse LoadInputScript(const std::filesystem::path& file) {
    ScriptParse parse;
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    // Taking the error code keeps this check from throwing, and testing for a regular file refuses
    // a directory even where opening one succeeds.
    if (!std::filesystem::is_regular_file(file, error) || !in) {
        parse.error = file.string() + ":0: cannot read the input script";
        return parse;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    parse = ParseInputScript(text, ScancodeFromName);
    if (!parse.ok())
        parse.error = file.string() + ":" + std::to_string(parse.errorLine) + ": " + parse.error;
    return parse;
}

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

bool InputScriptPlayer::finished() const {
    return next_ >= events_.size() && actions_.empty();
}

void InputScriptPlayer::Tap(std::int64_t frame, Vector2 point) {
    actions_.push_back({frame, true, ScriptSink::Phase::down, point, 0});
    actions_.push_back({frame + 1, true, ScriptSink::Phase::up, point, 0});
}

// Actions are numbered from the current frame. Frame calls this before it sends, so the first
// action of a gesture goes out in the same call.
void InputScriptPlayer::Schedule(const ScriptEvent& event) {
    const std::int64_t f = frame_;
    switch (event.verb) {
        case ScriptEvent::Verb::tap:
            Tap(f, event.point);
            break;
        case ScriptEvent::Verb::doubletap:
            Tap(f, kGesturePoint);
            Tap(f + kDoubleTapGap, kGesturePoint);
            break;
        case ScriptEvent::Verb::swipe: {
            Vector2 step(0);
            switch (event.direction) {
                case Direction::left: step = {-kSwipeStep, 0}; break;
                case Direction::right: step = {kSwipeStep, 0}; break;
                case Direction::up: step = {0, -kSwipeStep}; break;
                case Direction::down: step = {0, kSwipeStep}; break;
            }
            Vector2 point = kGesturePoint;
            actions_.push_back({f, true, ScriptSink::Phase::down, point, 0});
            // A swipe left presses at (240, 400) on frame f, moves to x 200, 160 and 120 on frames
            // f+1 to f+3, and releases at 120 on f+4.
            for (int i = 1; i <= kSwipeFrames; ++i) {
                point += step;
                actions_.push_back({f + i, true, ScriptSink::Phase::move, point, 0});
            }
            actions_.push_back({f + kSwipeFrames + 1, true, ScriptSink::Phase::up, point, 0});
            break;
        }
        case ScriptEvent::Verb::key:
        case ScriptEvent::Verb::back: {
            // The back key of a desktop is Escape.
            const int code = event.verb == ScriptEvent::Verb::back ? SDL_SCANCODE_ESCAPE
                                                                   : event.scancode;
            actions_.push_back({f, false, ScriptSink::Phase::down, Vector2(0), code});
            actions_.push_back({f + 1, false, ScriptSink::Phase::up, Vector2(0), code});
            break;
        }
    }
    // Events started together overlap: a double tap queues actions up to f+7 before a following
    // tap adds its own at f. Frame looks only at the front, so the queue must be in frame order,
    // and the stable sort keeps actions of one frame in the order they were queued.
    std::stable_sort(actions_.begin(), actions_.end(),
                     [](const Action& a, const Action& b) { return a.frame < b.frame; });
}

void InputScriptPlayer::Frame(double seconds, ScriptSink& sink) {
    // The small tolerance lets a frame time that falls just short through rounding still reach its
    // event.
    const auto due = [&] { return next_ < events_.size() && events_[next_].seconds <= seconds + 1e-9; };
    if (!due()) {
        // With no due event left the backlog is over, and later events start on time again,
        // several in one frame if need be.
        held_ = false;
    } else if (!sink.TakesInput()) {
        // Only the start of new events waits; actions already queued still go out below.
        held_ = true;
    } else if (held_) {
        // What waited for the screen plays in order, each after the one before has finished.
        if (actions_.empty())
            Schedule(events_[next_++]);
    } else {
        while (due())
            Schedule(events_[next_++]);
    }
    // Each action is taken off the queue before the sink is called. With a backlog, a tap starting
    // on frame N releases on N+1, and the next event starts on N+2, once the queue is found empty.
    while (!actions_.empty() && actions_.front().frame <= frame_) {
        const Action a = actions_.front();
        actions_.pop_front();
        if (a.pointer)
            sink.Pointer(a.phase, a.point);
        else
            sink.Key(a.scancode, a.phase == ScriptSink::Phase::down);
    }
    ++frame_;
}

}  // namespace engine
