#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace game {

/// The root of a track segment: its code, length and alternatives, and the content that is put
/// back in place every time the segment is placed in front of the hero.
class TerrainInformation : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    std::string codeTerrain = "A00";
    /// Length along z; the segment's position is its centre.
    float lengthTerrain = 5;
    /// Codes of segments that may replace this one when it is placed.
    std::vector<std::string> listTerrainRan;
    /// Chance in percent that a replacement is drawn.
    int percentRan = 0;
    /// A run may start on this segment.
    bool supportMenu = true;
    /// Side decoration, hidden with the lowest effects setting.
    ObjectRef objectTwoSide;
    /// Direct children: content shown by default (optional).
    ObjectRef containDisplays;
    /// Direct children: content hidden by default (optional).
    ObjectRef containInsteads;
    /// Groups whose children are content shown (hidden) by default.
    ObjectRef coinDisplays;
    ObjectRef coinInsteads;
    /// Further content: a barrier or item is one piece, anything else gives its children.
    std::vector<ObjectRef> listObjectChilds;

    // Built by GetStart.
    std::vector<ObjectRef> listDisplays;
    std::vector<ObjectRef> listInsteads;
    std::vector<engine::Vector3> listOriginPointDisplays;
    std::vector<engine::Vector3> listOriginPointInsteads;

    // A spread-out reset in progress.
    int runReset = 0;
    int typeReset = 0;
    bool startReset = false;
    /// Content entries a spread-out reset handles per frame.
    int handelPerTime = 10;

    /// Builds the content lists and records their authored places; once, by the pool.
    void GetStart();
    /// Puts all content back; at once, or over the next frames when handleSafe.
    void Restart(bool handleSafe);
    /// One step of a spread-out reset; false once the reset has finished.
    bool StepReset();
    /// Authoring order: approaching barriers first, then by ascending near end.
    void SortListDisplays();
    void SortListInsteads();

    void Update() override;

private:
    void ResetHidden(std::size_t index);
    void ResetShown(std::size_t index);
};

}  // namespace game
