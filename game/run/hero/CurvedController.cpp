/*
 * Moves four bend parameters by one step per fixed update during play, each with its own step and
 * running flag. Drift draws a random step when the flag is down, adds it on later calls, and
 * lowers the flag when a bound is passed.
 */
#include "game/run/hero/CurvedController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/CurvedWorld.h"
#include "game/run/hero/MotionComfort.h"
#include "game/state/Modules.h"

namespace game {

void CurvedController::Start() {
    if (Modules::curvedWorld == 0) {
        // Turns off the whole object, not just this component.
        gameObject().SetActive(false);
        return;
    }
    myCurved = gameObject().GetComponent<engine::CurvedWorld>();
}

float CurvedController::Drift(float current, float minValue, float maxValue, engine::Vector2 speed,
                              bool& running, float& value) {
    if (!running) {
        // The game speed is read only at the draw, so a change of speed shows from the next draw
        // on. The draw itself moves nothing.
        value = engine::Random::Range(speed.x, speed.y) * Modules::speedGame;
        running = true;
        return current;
    }
    current += value;
    // With a maximum of 5, a value of 4.9 and a step of 0.2 end at 5 and a new step is drawn on
    // the next call. That step may point outwards again, in which case the value stays at 5 until
    // a draw leads back.
    if (current > maxValue) {
        current = maxValue;
        running = false;
    } else if (current < minValue) {
        current = minValue;
        running = false;
    }
    return current;
}

void CurvedController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play || !myCurved)
        return;
    engine::CurvedWorld& kit = *myCurved;
    // Reduced motion narrows the bounds and slows the drift alike.
    const float k = MotionComfort::bendScale();
    // With k at 0.5, bounds of -4 and 4 become -2 and 2, and a value of 3 is pulled to 2 by its
    // next moving step.
    kit.SetHorizontalBend(Drift(kit.horizontalBend(), minXBend * k, maxXBend * k, speedXBend * k,
                                mesRunXBend, valueXBend));
    kit.SetVerticalBend(Drift(kit.verticalBend(), minYBend * k, maxYBend * k, speedYBend * k,
                              mesRunYBend, valueYBend));
    kit.SetHorizontalBias(Drift(kit.horizontalBias(), minXBias * k, maxXBias * k, speedXBias * k,
                                mesRunXBias, valueXBias));
    kit.SetVerticalBias(Drift(kit.verticalBias(), minYBias * k, maxYBias * k, speedYBias * k,
                              mesRunYBias, valueYBias));
}

}  // namespace game
