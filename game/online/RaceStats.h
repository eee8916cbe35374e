#pragma once

namespace game {

/// The online race's figures for the program's summary: the last result and the opponent
/// view's frames sent, shown and refused since the program started.
struct RaceStats {
    enum class Result { none, win, lose };

    static inline Result result = Result::none;
    static inline int viewSent = 0;
    static inline int viewShown = 0;
    static inline int viewRejected = 0;

    static const char* ResultName() {
        return result == Result::win ? "win" : result == Result::lose ? "lose" : "none";
    }
    static void Reset() {
        result = Result::none;
        viewSent = viewShown = viewRejected = 0;
    }
};

}  // namespace game
