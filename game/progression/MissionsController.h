#pragma once

#include "game/progression/DailyOfferDialog.h"

namespace game {

/// The missions dialog: the day's mission, its item and count, its reward.
class MissionsController : public DailyOfferDialog {
public:
    engine::Ref<engine::Image> iconRequire, iconResult;
    engine::Ref<engine::Text> numRequire, numResult;

    /// Takes the last received mission on.
    void GetNewMissions() { TakeOn(); }
    void SetValueContent(const std::string& dataString) override;
    /// The background fetch of the day's mission.
    engine::Routine GetValueMissions() { return Fetch(); }

protected:
    Offer offer() const override;
};

}  // namespace game
