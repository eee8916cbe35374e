#pragma once

namespace engine {
class Scene;
}

namespace game {
class PageMainGame;
}

namespace content {

/// The recorder object and the menu's record, stop and upload buttons bound to it: record
/// starts, pauses and resumes, stop finishes the file, upload shares it.
void BuildRecordButtons(engine::Scene& scene, game::PageMainGame& page);

}  // namespace content
