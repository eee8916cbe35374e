/*
 * Shows a mission string as two icons with amounts, and tells the base dialog where the mission
 * strings, flags and texts live. The base class does the fetching and the button handling and
 * calls back here with a string to show.
 */
#include "game/progression/MissionsController.h"

#include "game/online/protocol/FieldText.h"
#include "game/online/protocol/MissionString.h"
#include "game/online/protocol/ScoreProtocol.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void MissionsController::SetValueContent(const std::string& dataString) {
    const auto fields = protocol::FieldText::Split(dataString, ';');
    // Fields 2 and 3 are the required item's index and count, 4 and 5 the reward's. With 1, 20, 0
    // and 500 there, the labels read x20 and x500. A shorter string leaves the dialog as it was.
    if (fields.size() < 6)
        return;
    const auto sprite = [](const std::vector<engine::Sprite>& list, std::string_view field) {
        // A field that does not parse, or an index past the list's end, gives an empty sprite.
        const auto index = protocol::FieldText::ParseCount(field);
        return index && *index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(*index)]
                                                               : engine::Sprite{};
    };
    std::vector<engine::Sprite> icons;
    for (const auto& kind : Modules::listMissions)
        icons.push_back(kind.icon);
    if (iconRequire)
        iconRequire->SetSprite(sprite(icons, fields[2]));
    if (numRequire)
        numRequire->SetText("x" + std::string(fields[3]));
    if (iconResult)
        iconResult->SetSprite(sprite(Modules::listIconBonus, fields[4]));
    if (numResult)
        numResult->SetText("x" + std::string(fields[5]));
}

DailyOfferDialog::Offer MissionsController::offer() const {
    // The values are matched to Offer's members by position. The first three share a type, so
    // swapping them would still compile.
    return {&Modules::dataMissionsUse,
            &Modules::dataMissionsNew,
            &Modules::dataMissionsOld,
            &Modules::newMissions,
            &Modules::autoGetMissions,
            &Modules::SaveDataMissions,
            &Modules::ResetMissions,
            &Modules::linkGetMissions,
            protocol::ScoreProtocol::tableMissions,
            [](std::string_view text) { return protocol::MissionString::Problem(text); },
            &AllLanguages::menuMissions,
            &AllLanguages::menuTitleMissions,
            &AllLanguages::menuNoteMissions,
            &AllLanguages::menuNoMissions,
            "missions"};
}

}  // namespace game
