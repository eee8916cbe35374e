#pragma once

#include <map>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/net/RoomClient.h"

namespace engine {
class GameObject;
}

namespace engine::net {

/// The scene's link to the room relay: polls its RoomClient once a frame, after LateUpdate, so
/// every room callback runs on the main thread between frames; and keeps the room's network
/// objects in the scene, built from prefabs by name and named prefab + "(Clone)" on every side.
class RoomService : public SceneService {
public:
    explicit RoomService(Scene& scene);

    RoomClient& client() { return client_; }
    /// Connects to the relay the `roomServer` setting names (HOST:PORT, 127.0.0.1:7777 by
    /// default); false, with a log line, when the setting is not HOST:PORT.
    bool Connect(const std::string& version, const std::string& playerName);
    /// Prefabs the room may instantiate, by their names.
    void RegisterPrefab(Prefab prefab);
    /// Makes an owned network object at a world position; null outside a room or for an
    /// unknown prefab.
    GameObject* Instantiate(const std::string& prefabName, const Vector3& position = Vector3(0));
    /// The scene object of a view, or null.
    GameObject* ObjectOf(std::int32_t view) const;

    void EndOfFrame() override;

private:
    void Created(const NetworkObject& object);
    void Destroyed(const NetworkObject& object);

    Scene& scene_;
    RoomClient client_;
    std::map<std::string, Prefab> prefabs_;
    std::map<std::int32_t, Ref<GameObject>> objects_;
};

}  // namespace engine::net
