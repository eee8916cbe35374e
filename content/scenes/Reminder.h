#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The reminder object: seven weekdays, Sunday first, each allowed at 19:00.
void BuildReminder(engine::Scene& scene);

}  // namespace content
