/*
 * Mirrors the room's network objects into the scene. Local and remote creations take the same
 * path: the client records the object and calls Created, which builds it from the registered
 * prefab and files it by view number; Destroyed undoes this. Prefabs must be registered before the
 * room uses them, since an object that arrives earlier is not built later.
 */
#include "engine/net/RoomService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkView.h"
#include "engine/net/protocol/ServerAddress.h"
#include "engine/platform/Settings.h"

namespace engine::net {

RoomService::RoomService(Scene& scene) : scene_(scene) {
    // The client's own object callbacks are the service's; game code listens to the service's
    // scene objects instead.
    client_.onObjectCreated = [this](const NetworkObject& object) { Created(object); };
    // Both callbacks capture this service, and replacing either through client() would cut the
    // scene off from the room.
    client_.onObjectDestroyed = [this](const NetworkObject& object) { Destroyed(object); };
}

bool RoomService::Connect(const std::string& version, const std::string& playerName) {
    const auto setting = Settings::GetString("roomServer", kDefaultRoomServer);
    const auto address = ParseServerAddress(setting);
    if (!address) {
        Log::Warn("rooms: the roomServer setting \"", setting, "\" is not HOST:PORT");
        return false;
    }
    // True means only that connecting has started or was already under way; the client's callbacks
    // tell the outcome.
    return client_.Connect(address->host, address->port, version, playerName);
}

void RoomService::RegisterPrefab(Prefab prefab) {
    auto name = prefab.name;
    // Registering a name again replaces its prefab for later objects.
    prefabs_[name] = std::move(prefab);
}

GameObject* RoomService::Instantiate(const std::string& prefabName, const Vector3& position) {
    // Checked before the client is asked, so the room is not told of an object this side cannot
    // build.
    if (!prefabs_.contains(prefabName)) {
        Log::Warn("rooms: no network prefab named ", prefabName, "; register it first");
        return nullptr;
    }
    const auto view = client_.Instantiate(prefabName, position.x, position.y, position.z);
    // The client calls Created before it returns, so the lookup already finds the new object.
    return view ? ObjectOf(view) : nullptr;
}

GameObject* RoomService::ObjectOf(std::int32_t view) const {
    const auto found = objects_.find(view);
    return found == objects_.end() ? nullptr : found->second.get();
}

void RoomService::Created(const NetworkObject& object) {
    const auto prefab = prefabs_.find(object.prefab);
    // The client still lists the object; only the scene lacks it, so ObjectOf gives null and
    // Destroyed later finds nothing to do.
    if (prefab == prefabs_.end()) {
        Log::Warn("rooms: the room made a ", object.prefab, " this game has no prefab for");
        return;
    }
    GameObject* made = scene_.Instantiate(prefab->second, nullptr, Vector3(object.x, object.y, object.z));
    made->name = object.name;
    auto* view = made->AddComponent<NetworkView>();
    view->viewID = object.view;
    view->ownerActor = object.owner;
    objects_[object.view] = made;
}

void RoomService::Destroyed(const NetworkObject& object) {
    const auto found = objects_.find(object.view);
    if (found == objects_.end())
        return;
    // The scene object may already be gone; the entry is erased either way.
    if (GameObject* made = found->second.get())
        scene_.Destroy(made);
    objects_.erase(found);
}

void RoomService::EndOfFrame() { client_.Poll(Time::realtimeSinceStartup()); }

}  // namespace engine::net
