#pragma once

#include "game/progression/DailyOfferDialog.h"

namespace game {

/// The challenge dialog: the day's word and its reward.
class ChallengeController : public DailyOfferDialog {
public:
    engine::Ref<engine::Text> textValueText;

    /// Takes the last received challenge on.
    void GetNewChallenge() { TakeOn(); }
    void SetValueContent(const std::string& dataString) override;
    /// The background fetch of the day's challenge.
    engine::Routine GetValueChallenge() { return Fetch(); }

protected:
    Offer offer() const override;
};

}  // namespace game
