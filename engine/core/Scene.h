#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

/// A module that takes part in the frame (physics, animation, audio); one per type per scene.
class SceneService {
public:
    virtual ~SceneService() = default;
    /// After every component's FixedUpdate, once per fixed step.
    virtual void FixedStep(float /*dt*/) {}
    /// After Update, timed calls and routines.
    virtual void Animate() {}
    /// After LateUpdate, before destroyed objects are removed.
    virtual void EndOfFrame() {}
};

/// Which clock a delay counts on.
enum class DelayTime {
    scaled,    ///< stands still while the time scale is 0
    unscaled,  ///< real frame time: goes on during a pause (effects shown over a paused game)
};

/// Owns the scene objects and runs the frame loop.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene static lookups (GameObject::Find, Instantiate without a parent, Time) use: the
    /// one running a frame, else the one made current (the first built, if none was made).
    static Scene* Current();
    /// Makes this the scene lookups use between frames; building a scene never does it itself.
    void MakeCurrent();

    /// Creates an active object; its components' Awake runs as they are added.
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    /// Builds a prefab under parent at a local position; Awake and OnEnable run once all is built.
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent,
                            const Vector3& localPosition = Vector3(0),
                            const Quaternion& localRotation = Quaternion(1, 0, 0, 0));
    /// Removes the object and its subtree at the end of the frame, or at the end of the frame in
    /// which `delay` seconds of the given clock have passed.
    void Destroy(GameObject* object, float delay = 0, DelayTime clock = DelayTime::scaled);
    /// Removes one component at the end of the frame.
    void Destroy(Component* component);
    /// An active object by name, depth-first from the roots in creation order.
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> roots() const;
    std::size_t objectCount() const { return objects_.size() - objectHoles_; }
    std::size_t componentCount() const { return components_.size() - componentHoles_ + added_.size(); }
    /// Timed calls held on both clocks (delayed destroys included).
    std::size_t timedCallCount() const { return scheduler_.count() + unscaledScheduler_.count(); }

    /// Keeps the object's whole tree alive when another scene is loaded.
    void DontDestroyOnLoad(GameObject* object);
    /// Registers how a named scene is built.
    void RegisterScene(std::string name, std::function<void(Scene&)> builder);
    /// Switches to the named scene at the end of this frame; false if no such scene.
    bool LoadSceneAsync(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }

    /// Defers Awake/OnEnable of everything created while held, then runs them in creation order.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };

    /// The clock that frames read real time from (the scene owns a steady clock by default).
    void SetClock(Clock* clock);
    /*
     * One frame, in this order:
     *   time → pending Start → fixed steps (FixedUpdate, services' FixedStep: physics and its
     *   contact callbacks) as many as accumulated scaled time allows → pending Start → Update →
     *   timed calls → routines → services' Animate → LateUpdate → services' EndOfFrame →
     *   deferred destroys → scene switch.
     * Input is read before and rendering happens after, by the program's loop.
     */
    void RunFrame();
    /// Test helper: advances a manual clock by dt (installing one if needed) and runs a frame.
    void Step(double dt);
    /// Fixed steps run in the last frame.
    int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }

    template <class T>
    T& Service() {
        auto it = services_.find(typeid(T));
        if (it == services_.end()) {
            auto owned = std::make_unique<T>(*this);
            T* raw = owned.get();
            services_.emplace(typeid(T), std::move(owned));
            serviceOrder_.push_back(raw);
            return *raw;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* FindService() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }

private:
    friend class GameObject;
    friend class Component;

    /// While held, this scene is current and its clocks are Time's; the one before comes back.
    class Running {
    public:
        explicit Running(Scene& scene);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        Scene* previous_;
    };
    static void SetCurrent(Scene* scene);

    void Register(Component* c);
    void Activate(Component* c);
    void Deactivate(Component* c, bool stopRoutines);
    void ApplyActivation(GameObject* object);
    /// Re-derives the pending-destroy mark of a moved subtree from its new parent.
    void RefreshPendingDestroy(GameObject* object);
    void MarkPendingDestroy(GameObject* object, bool inheritedMark);
    void RunPendingStarts();
    template <class Fn>
    void ForEachRunnable(std::vector<Component*>& hookList, Fn&& fn);
    /// Refills the per-hook lists from components_ after it changed other than at its end.
    void RefreshHookLists();
    void AppendToHookLists(Component* c);
    void MergeAdded();
    void ProcessDestroys();
    /// Destroys whole trees at once: hooks, then teardown, then deletion.
    void DestroyTrees(const std::vector<GameObject*>& roots);
    void CollectDoomed(GameObject* object, std::vector<GameObject*>& out);
    void CompactComponents();
    void CompactObjects();
    /// OnDestroy (if it woke) and the end of its timed calls and routines; marks it dead.
    void TearDown(Component* c);
    /// Removes dead components from the frame lists (before they are deleted).
    void DropDeadComponents(const std::vector<Component*>& dead);
    void SwitchScene();
    GameObject* FindIn(GameObject* object, std::string_view name) const;

    std::vector<std::unique_ptr<GameObject>> objects_;  // null where one was destroyed
    std::size_t objectHoles_ = 0;
    std::vector<Component*> components_;  // sorted by execution order, then creation; null holes
    std::size_t componentHoles_ = 0;
    // components_ filtered to those with their own FixedUpdate, Update or LateUpdate, in the
    // same order: most pooled track pieces have none, and a frame should not walk them.
    std::vector<Component*> fixedList_;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateList_;
    bool hookListsStale_ = false;
    int tailOrder_ = std::numeric_limits<int>::min();  // no listed component runs later in order
    std::vector<Component*> added_;       // joins components_ at the next phase
    std::vector<Component*> pendingStart_;
    bool startsDue_ = false;  // something in pendingStart_ may be ready to start
    std::vector<Component*> deferredActivation_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::pair<Ref<GameObject>, bool>> activationChanges_;  // reused by ApplyActivation
    int buildDepth_ = 0;
    std::uint64_t nextSequence_ = 0;

    std::map<std::string, std::function<void(Scene&)>, std::less<>> sceneBuilders_;
    std::string activeScene_;
    std::string pendingScene_;

    std::map<std::type_index, std::unique_ptr<SceneService>> services_;
    std::vector<SceneService*> serviceOrder_;
    Scheduler scheduler_;
    Scheduler unscaledScheduler_{true};  // delayed destroys on unscaled time
    RoutineRunner routines_;

    Time::State time_;
    SteadyClock steadyClock_;
    std::unique_ptr<ManualClock> stepClock_;
    Clock* clock_ = &steadyClock_;
    double lastClock_ = -1;
    double accumulator_ = 0;
    int fixedStepsLastFrame_ = 0;
};

/// Instantiate in the parent's scene (or the current scene when parent is null).
GameObject* Instantiate(const Prefab& prefab, GameObject* parent,
                        const Vector3& localPosition = Vector3(0));

}  // namespace engine
