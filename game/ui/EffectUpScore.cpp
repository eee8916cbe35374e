/*
 * Counts a score up in a text while its colour and size swell and then return. StartEffect works
 * out the change per step, and FixedUpdate applies it through a rising half, a turning step and a
 * falling half before restoring the resting look. Prepare records that look once, before the first
 * effect changes it.
 */
#include "game/ui/EffectUpScore.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace game {

namespace {

// a + k × b, per channel.
engine::Color AddScaled(const engine::Color& a, float k, const engine::Color& b) {
    return {a.r + k * b.r, a.g + k * b.g, a.b + k * b.b, a.a + k * b.a};
}

}  // namespace

void EffectUpScore::Awake() {
    Prepare();
    // Pages that cannot name this component start it by name with the score as text.
    RegisterOperation("StartEffect", [this](std::string_view score) {
        // The copy gives atof the terminating zero a string_view may lack; text that is not a
        // number counts as 0.
        StartEffect(static_cast<float>(std::atof(std::string(score).c_str())));
    });
}

void EffectUpScore::Prepare() {
    // A restart in mid-effect must not take the half-changed colour and size as the resting ones.
    if (prepared_)
        return;
    prepared_ = true;
    if (!myText)
        myText = gameObject().GetComponent<engine::Text>();
    timeHalfEffect = timeEffect / 2;
    if (myText) {
        oldColor = myText->color();
        oldSize = static_cast<float>(myText->fontSize());
    }
}

void EffectUpScore::Show(float value) {
    // Halves go to the even neighbour: 2.5 shows 2 and 3.5 shows 4.
    if (myText)
        myText->SetText(std::to_string(engine::Mathf::RoundHalfEven(value)));
}

void EffectUpScore::StartEffect(float score) {
    Prepare();
    scoreNew = score;
    // A zero-length count shows its target at once instead of dividing by zero.
    stepScore = timeEffect > 0 ? score / static_cast<float>(timeEffect) : score;
    const float half = timeHalfEffect > 0 ? static_cast<float>(timeHalfEffect) : 1.0f;
    // This is (colorEffect - oldColor) / half per channel, so half steps lead from the resting
    // colour to the effect's.
    stepColor = AddScaled(AddScaled({0, 0, 0, 0}, 1 / half, colorEffect), -1 / half, oldColor);
    stepSize = static_cast<float>(addSizeFont) / half;
    scoreRun = 0;
    runTime = 0;
    runUp = true;
    mesEffect = true;
}

void EffectUpScore::FixedUpdate() {
    if (!mesEffect)
        return;
    scoreRun += stepScore;
    Show(scoreRun);
    // With halves of 5 steps, calls 1 to 5 rise, call 6 only turns round, 7 to 11 fall and 12
    // finishes. The score is counted on in each of them.
    if (runTime < timeHalfEffect) {
        runTime += 1;
        if (!myText)
            return;
        const float sign = runUp ? 1.0f : -1.0f;
        myText->SetColor(AddScaled(myText->color(), sign, stepColor));
        myText->SetFontSize(engine::Mathf::RoundHalfEven(
            static_cast<float>(myText->fontSize()) + sign * stepSize));
        return;
    }
    if (runUp) {
        runUp = false;
        runTime = 0;
        return;
    }
    mesEffect = false;
    // The running sum need not land on the target, and the font size is rounded at each step, so
    // the end writes the exact score, colour and size.
    Show(scoreNew);
    if (myText) {
        myText->SetColor(oldColor);
        myText->SetFontSize(engine::Mathf::RoundHalfEven(oldSize));
    }
}

}  // namespace game
