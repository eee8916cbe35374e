#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

/// Counts a text up to a number while it swells to a colour and back.
class EffectUpScore : public engine::Component {
public:
    /// Physics steps over which the number counts up.
    int timeEffect = 10;
    int runTime = 0;
    /// Steps of each half; timeEffect ÷ 2 from the first run on.
    int timeHalfEffect = 5;
    engine::Color colorEffect{1, 0.92f, 0.016f, 1};
    int addSizeFont = 5;
    engine::Ref<engine::Text> myText;
    bool mesEffect = false;
    engine::Color oldColor{1, 1, 1, 1};
    float oldSize = 20;
    float stepScore = 0;
    engine::Color stepColor{1, 1, 1, 1};
    float stepSize = 0;
    bool runUp = true;
    float scoreNew = 0;
    float scoreRun = 0;

    /// Starts counting from 0 to score, from the colour and size the text has now.
    void StartEffect(float score);

    void Awake() override;
    void FixedUpdate() override;

private:
    void Prepare();
    void Show(float value);
    bool prepared_ = false;
};

}  // namespace game
