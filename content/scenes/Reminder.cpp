/*
 * Creates one object carrying the notification component and appends one entry per weekday in
 * array order, so the new entries follow whatever the component's list already holds.
 */
#include "content/scenes/Reminder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/services/CallNotifications.h"

namespace content {

void BuildReminder(engine::Scene& scene) {
    auto* reminder = scene.CreateGameObject("CallNotifications")->AddComponent<game::CallNotifications>();
    for (const char* day :
         {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
        reminder->dayOfWeek.push_back({day, true, "19:00"});
}

}  // namespace content
