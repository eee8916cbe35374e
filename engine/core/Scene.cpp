/*
 * Runs a scene: it owns the game objects, calls the component hooks in order and drives timers,
 * routines and services once per RunFrame. Components enter through Register, wake in Activate,
 * get Start from RunPendingStarts and reach the sorted frame lists through MergeAdded. Destroy
 * only marks and queues; ProcessDestroys deletes at the end of the frame, which is why the lists
 * can hold plain pointers during it. Hooks may create, toggle or destroy objects at nearly any
 * point, so loops here use indexes, copies or weak refs.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

Scene* currentScene = nullptr;

}  // namespace

Scene::Scene() {
    // Taken now so the first frame does not count time from before the scene existed.
    lastClock_ = clock_->Now();
    if (!currentScene)
        SetCurrent(this);
}

Scene::~Scene() {
    {
        // Makes this scene current for the exit hooks, which run while routines and services still
        // exist. The block ends before the check below, so a scene that was current beforehand is
        // restored and only this one is cleared.
        Running running(*this);
        DestroyTrees(roots());
        objects_.clear();
        routines_.StopAll();
        serviceOrder_.clear();
        services_.clear();
    }
    if (currentScene == this)
        SetCurrent(nullptr);
}

Scene* Scene::Current() {
    return currentScene;
}
void Scene::MakeCurrent() {
    SetCurrent(this);
}

void Scene::SetCurrent(Scene* scene) {
    currentScene = scene;
    // Time reads from the current scene, so the two pointers have to change together.
    Time::Use(scene ? &scene->time_ : nullptr);
}

Scene::Running::Running(Scene& scene) : previous_(currentScene) {
    SetCurrent(&scene);
}

Scene::Running::~Running() {
    // A scene that ran while none was current stays current.
    if (previous_)
        SetCurrent(previous_);
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = objects_.back().get();
    // Lets DestroyTrees find the object without a search; CompactObjects rewrites it when objects
    // move.
    object->sceneSlot_ = objects_.size() - 1;
    if (parent)
        object->transform().SetParent(&parent->transform(), false);
    return object;
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent,
                               const Vector3& localPosition, const Quaternion& localRotation) {
    // Holds back Awake and OnEnable until the whole tree is built, so the hooks find every child
    // and component in place. Inside another build they wait for the outermost one.
    BuildScope scope(*this);
    GameObject* root = CreateGameObject(prefab.name, parent);
    root->transform().SetLocalPosition(localPosition);
    root->transform().SetLocalRotation(localRotation);
    if (prefab.build)
        prefab.build(*root);
    return root;
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent, const Vector3& localPosition) {
    Scene* scene = parent ? &parent->scene() : Scene::Current();
    return scene ? scene->Instantiate(prefab, parent, localPosition) : nullptr;
}

void Scene::Destroy(GameObject* object, float delay, DelayTime clock) {
    if (!object)
        return;
    if (delay > 0) {
        Running running(*this);
        // A weak ref, so if the object is gone when the timer fires, Destroy gets null and
        // returns.
        Ref<GameObject> target(object);
        Scheduler& timer = clock == DelayTime::unscaled ? unscaledScheduler_ : scheduler_;
        timer.Add(object->handle(), "Destroy", delay, -1, [this, target] { Destroy(target.get()); });
        return;
    }
    if (object->destroyRequested_)
        return;
    object->destroyRequested_ = true;
    // Marked objects get no further Start or frame updates, though they exist until
    // ProcessDestroys.
    MarkPendingDestroy(object, true);
    destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (component)
        componentDestroyQueue_.emplace_back(component);
}

// Depth first, parent before children; an inactive object hides its whole subtree from the search.
GameObject* Scene::FindIn(GameObject* object, std::string_view name) const {
    if (!object->activeInHierarchy())
        return nullptr;
    if (object->name == name)
        return object;
    for (Transform* child : object->transform().children()) {
        if (GameObject* found = FindIn(&child->gameObject(), name))
            return found;
    }
    return nullptr;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        // Skips holes left by destroyed objects, and children, which are reached through their
        // root.
        if (!o || o->transform().parent())
            continue;
        if (GameObject* found = FindIn(o.get(), name))
            return found;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o && !o->transform().parent())
            out.push_back(o.get());
    }
    return out;
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    // Marks the root because SwitchScene looks only at roots, so the whole tree survives.
    if (object)
        object->transform().root().gameObject().dontDestroyOnLoad_ = true;
}

void Scene::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
    sceneBuilders_[std::move(name)] = std::move(builder);
}

bool Scene::LoadSceneAsync(std::string_view name) {
    if (sceneBuilders_.find(name) == sceneBuilders_.end()) {
        Log::Error("no scene named '", name, "' is registered; register it before loading it");
        return false;
    }
    // Only notes the name; the switch happens at the end of a frame, and a later request before
    // then replaces this one.
    pendingScene_ = std::string(name);
    return true;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) {
    ++scene_.buildDepth_;
}

Scene::BuildScope::~BuildScope() {
    if (--scene_.buildDepth_ > 0)
        return;
    // Awake/OnEnable run may create more objects; they activate at once (depth is 0 again).
    std::vector<Ref<Component>> batch;
    // Execution order first (the start-up loader wakes before the rest of its scene), then
    // creation order.
    std::stable_sort(scene_.deferredActivation_.begin(), scene_.deferredActivation_.end(),
                     [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    // Copied and cleared before any hook runs, since a hook may open a new build and refill the
    // list. The refs skip components that are gone by their turn.
    for (Component* c : scene_.deferredActivation_)
        batch.emplace_back(c);
    scene_.deferredActivation_.clear();
    for (const Ref<Component>& c : batch) {
        if (c)
            scene_.Activate(c.get());
    }
}

void Scene::Register(Component* c) {
    c->order_ = c->ExecutionOrder();
    // Breaks ties between equal execution orders, which keeps creation order.
    c->sequence_ = nextSequence_++;
    added_.push_back(c);
    pendingStart_.push_back(c);
    if (c->owner_->activeInHierarchy())
        Activate(c);
}

void Scene::Activate(Component* c) {
    if (buildDepth_ > 0) {
        deferredActivation_.push_back(c);
        return;
    }
    GameObject* owner = c->owner_;
    if (!owner->activeInHierarchy() || c->dead_)
        return;
    Running running(*this);
    if (!c->awoken_) {
        // Set before the hook, so an activation triggered from inside Awake does not call it
        // twice.
        c->awoken_ = true;
        c->Awake();
    }
    // Checked again because Awake may have disabled the component or switched its object off.
    if (c->enabled_ && !c->enableCalled_ && owner->activeInHierarchy()) {
        c->enableCalled_ = true;
        startsDue_ = startsDue_ || !c->started_;
        c->OnEnable();
    }
}

void Scene::Deactivate(Component* c, bool stopRoutines) {
    // OnDisable runs only to match an earlier OnEnable.
    if (c->enableCalled_) {
        Running running(*this);
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (stopRoutines)
        routines_.StopAllOf(c->handle());
}

void Scene::ApplyActivation(GameObject* object) {
    // Changes go on a list the scene reuses; a hook that toggles more appends behind this call's
    // part and takes its own part off again before this one goes on.
    const std::size_t first = activationChanges_.size();
    // Updates the flags of the whole subtree before any hook runs, so hooks see a consistent
    // hierarchy.
    auto walk = [this](auto&& self, GameObject* o, bool parentActive) -> void {
        const bool now = o->activeSelf_ && parentActive;
        if (now == o->activeInHierarchy_)
            return;  // its subtree is unchanged as well
        o->activeInHierarchy_ = now;
        activationChanges_.emplace_back(o, now);
        for (Transform* child : o->transform().children())
            self(self, &child->gameObject(), now);
    };
    Transform* parent = object->transform().parent();
    walk(walk, object, parent ? parent->gameObject().activeInHierarchy() : true);
    const std::size_t last = activationChanges_.size();
    for (std::size_t k = first; k < last; ++k) {
        // A copy, since hooks that toggle objects can grow the list and move its elements.
        const auto [ref, active] = activationChanges_[k];
        GameObject* o = ref.get();
        if (!o || o->activeInHierarchy_ != active)
            continue;  // a callback changed it again
        // Indexed with a fresh size each round, because a hook may add components to this object.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (active) {
                Activate(c);
            } else {
                Deactivate(c, true);
            }
        }
    }
    activationChanges_.resize(first);
}

void Scene::MarkPendingDestroy(GameObject* object, bool inheritedMark) {
    // The subtree is decided at the end of the frame; until then the mark follows re-parenting,
    // so an object moved out of a destroyed tree keeps running.
    const bool mark = inheritedMark || object->destroyRequested_;
    if (object->pendingDestroy_ == mark)
        return;  // its subtree already agrees
    object->pendingDestroy_ = mark;
    startsDue_ = startsDue_ || !mark;  // a rescued object's components may start now
    for (Transform* child : object->transform().children())
        MarkPendingDestroy(&child->gameObject(), mark);
}

void Scene::RefreshPendingDestroy(GameObject* object) {
    Transform* parent = object->transform().parent();
    // Takes the mark from the present parent, so moving under a doomed object sets it and moving
    // away clears it, unless the object was itself asked to be destroyed.
    MarkPendingDestroy(object, parent && parent->gameObject().pendingDestroy_);
}

void Scene::MergeAdded() {
    if (added_.empty())
        return;
    auto before = [](const Component* a, const Component* b) {
        return a->order_ != b->order_ ? a->order_ < b->order_ : a->sequence_ < b->sequence_;
    };
    std::sort(added_.begin(), added_.end(), before);
    const int lastOrder = added_.back()->order_;
    // tailOrder_ is the highest order merged so far. With a tail of 0, new orders 0 and 5 are
    // simply appended and the tail becomes 5; a later 0 then needs the merge.
    if (added_.front()->order_ >= tailOrder_) {
        // The usual case: newer and not earlier in order than anything listed, so they go last.
        for (Component* c : added_) {
            c->listSlot_ = components_.size();
            components_.push_back(c);
            AppendToHookLists(c);
        }
    } else {
        hookListsStale_ = true;
        // Holes are null and the comparison reads through each pointer, so they have to go first.
        CompactComponents();  // the merge reads every entry
        const auto middle = static_cast<std::ptrdiff_t>(components_.size());
        components_.insert(components_.end(), added_.begin(), added_.end());
        std::inplace_merge(components_.begin(), components_.begin() + middle, components_.end(),
                           before);
        for (std::size_t i = 0; i < components_.size(); ++i)
            components_[i]->listSlot_ = i;
    }
    tailOrder_ = std::max(tailOrder_, lastOrder);
    added_.clear();
}

void Scene::AppendToHookLists(Component* c) {
    if (hookListsStale_)
        return;  // the next refresh reads components_ whole
    if (c->frameHooks_ & kHookFixedUpdate)
        fixedList_.push_back(c);
    if (c->frameHooks_ & kHookUpdate)
        updateList_.push_back(c);
    if (c->frameHooks_ & kHookLateUpdate)
        lateList_.push_back(c);
}

void Scene::RefreshHookLists() {
    hookListsStale_ = false;
    fixedList_.clear();
    updateList_.clear();
    lateList_.clear();
    for (Component* c : components_) {
        if (c)
            AppendToHookLists(c);
    }
}

template <class Fn>
void Scene::ForEachRunnable(std::vector<Component*>& hookList, Fn&& fn) {
    MergeAdded();
    if (hookListsStale_)
        RefreshHookLists();
    // Nothing refreshes the lists during a pass: additions wait for the next MergeAdded and
    // removals for the end of the frame.
    const std::size_t count = hookList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = hookList[i];
        // Checked at each component's turn, so one disabled or destroyed earlier in the pass is
        // skipped.
        if (c->started_ && c->enableCalled_ && !c->owner_->pendingDestroy_)
            fn(c);
    }
}

void Scene::RunPendingStarts() {
    // Pooled objects that were never shown keep their components waiting here; the list is only
    // read when something was switched on since.
    if (!startsDue_)
        return;
    startsDue_ = false;
    // Loops so that components created inside a Start also start before their first update.
    while (true) {
        std::vector<Component*> ready;
        for (Component* c : pendingStart_) {
            // Components not enabled yet stay in the list for a later call.
            if (!c->started_ && c->enableCalled_ && !c->owner_->pendingDestroy_) {
                ready.push_back(c);
            }
        }
        if (ready.empty())
            break;
        // Marked and taken off the list before any Start runs, as a Start may register more
        // components and change pendingStart_.
        for (Component* c : ready)
            c->started_ = true;
        std::erase_if(pendingStart_, [](Component* c) { return c->started_; });
        for (Component* c : ready)
            c->Start();
    }
}

void Scene::SetClock(Clock* clock) {
    clock_ = clock ? clock : &steadyClock_;
    // Restarts the measurement, so the difference between two clocks is not taken for elapsed
    // time.
    lastClock_ = clock_->Now();
}

void Scene::Step(double dt) {
    // The first call swaps in a manual clock, so frames advance by dt and not by real time.
    if (!stepClock_) {
        stepClock_ = std::make_unique<ManualClock>();
        SetClock(stepClock_.get());
    }
    stepClock_->Advance(dt);
    RunFrame();
}

void Scene::RunFrame() {
    Running running(*this);
    Time::State& t = time_;
    t.frameCount += 1;
    const double now = clock_->Now();
    // A clock that goes backwards counts as no time passed.
    const double raw = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    // A stall is capped for the game but not for realtime: with a maximum of 0.1, a 0.5 second
    // stall adds 0.5 to realtime and 0.1 to unscaledTime, and at time scale 0.5 deltaTime is 0.05.
    const double frame = std::min(raw, static_cast<double>(t.maximumDeltaTime));
    t.realtime += raw;
    t.unscaledDeltaTime = static_cast<float>(frame);
    t.unscaledTime += frame;
    t.deltaTime = static_cast<float>(frame * t.timeScale);
    t.time += t.deltaTime;

    RunPendingStarts();
    accumulator_ += t.deltaTime;
    fixedStepsLastFrame_ = 0;
    const double step = t.fixedDeltaTime;
    // Runs as many fixed steps as fit and carries the rest over: a 0.05 frame with a 0.02 step
    // runs two and leaves 0.01, so the next such frame runs three. The small tolerance keeps
    // rounding from delaying a step that is due.
    while (accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        t.fixedTime += step;
        t.inFixedStep = true;
        ForEachRunnable(fixedList_, [](Component* c) { c->FixedUpdate(); });
        for (SceneService* s : serviceOrder_)
            s->FixedStep(static_cast<float>(step));
        t.inFixedStep = false;
        ++fixedStepsLastFrame_;
    }

    // Again, so components created or enabled in the fixed steps start before their first Update.
    RunPendingStarts();
    ForEachRunnable(updateList_, [](Component* c) { c->Update(); });
    scheduler_.Run(t.time);
    unscaledScheduler_.Run(t.unscaledTime);
    routines_.Resume();
    for (SceneService* s : serviceOrder_)
        s->Animate();
    ForEachRunnable(lateList_, [](Component* c) { c->LateUpdate(); });
    for (SceneService* s : serviceOrder_)
        s->EndOfFrame();

    // Deletion comes after all hooks and services, and before the switch, so a new scene is built
    // after the queued objects are gone.
    ProcessDestroys();
    SwitchScene();
}

void Scene::TearDown(Component* c) {
    if (c->dead_)
        return;
    c->dead_ = true;  // before OnDestroy, so nothing it does can tear this down again
    // OnDestroy is paired with Awake: a component that never woke gets neither.
    if (c->awoken_)
        c->OnDestroy();
    // Cancelled after OnDestroy, which also catches what that hook started under this handle.
    scheduler_.CancelAll(c->handle());
    routines_.StopAllOf(c->handle());
}

void Scene::DropDeadComponents(const std::vector<Component*>& dead) {
    // Frame lists get holes (filled at the next compaction), so a destroy costs what it destroys.
    bool inAdded = false;
    bool unstarted = false;
    hookListsStale_ = hookListsStale_ || !dead.empty();
    for (Component* c : dead) {
        // Comparing the slot's content tells a merged component from one still waiting in added_.
        if (c->listSlot_ < components_.size() && components_[c->listSlot_] == c) {
            components_[c->listSlot_] = nullptr;
            ++componentHoles_;
        } else {
            inAdded = true;
        }
        unstarted = unstarted || !c->started_;
    }
    auto isDead = [](Component* c) { return c->dead_; };
    if (inAdded)
        std::erase_if(added_, isDead);
    if (unstarted)
        std::erase_if(pendingStart_, isDead);
    if (!deferredActivation_.empty())
        std::erase_if(deferredActivation_, isDead);
    // Compacts once over a quarter are holes: of 100 slots, 25 holes stay and the 26th triggers
    // it. This spreads the cost of moving entries over many destroys.
    if (componentHoles_ * 4 > components_.size())
        CompactComponents();
}

void Scene::CompactComponents() {
    if (componentHoles_ == 0)
        return;
    // Keeps the remaining order, so the list stays sorted for MergeAdded.
    std::erase(components_, nullptr);
    componentHoles_ = 0;
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->listSlot_ = i;
}

void Scene::CompactObjects() {
    if (objectHoles_ * 4 <= objects_.size())
        return;
    std::erase(objects_, nullptr);
    objectHoles_ = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i)
        objects_[i]->sceneSlot_ = i;
}

void Scene::CollectDoomed(GameObject* object, std::vector<GameObject*>& out) {
    // Also keeps an object from being listed twice when both it and its parent were queued.
    if (object->doomed_)
        return;  // already in a tree being destroyed
    object->doomed_ = true;
    object->pendingDestroy_ = true;
    out.push_back(object);
    for (Transform* child : object->transform().children())
        CollectDoomed(&child->gameObject(), out);
}

// Works in phases over all the trees: disable everything, call OnDestroy, sort out parent links,
// drop list entries, then delete. Every OnDisable from the first phase thus runs before the first
// OnDestroy.
void Scene::DestroyTrees(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots)
        CollectDoomed(root, doomed);
    for (GameObject* o : doomed) {
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            Deactivate(o->components_[i].get(), true);
    }
    for (GameObject* o : doomed) {
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            TearDown(o->components_[i].get());
        scheduler_.CancelAll(o->handle());
        unscaledScheduler_.CancelAll(o->handle());
    }
    // The exit hooks may have moved objects in or out of the doomed trees; what was moved out is
    // cut loose (it is deleted below), what was moved in goes at the next pass.
    for (GameObject* o : doomed) {
        Transform* parent = o->transform().parent();
        // A surviving parent must not keep a child that is about to be deleted.
        if (parent && !parent->gameObject().doomed_)
            o->transform().DetachFromParent();
        // The index moves on only past doomed children, because detaching takes the child out of
        // this list and the next one moves into its place.
        for (std::size_t i = 0; i < o->transform().children().size();) {
            GameObject& child = o->transform().children()[i]->gameObject();
            if (child.doomed_) {
                ++i;
                continue;
            }
            child.transform().DetachFromParent();
            Destroy(&child);
        }
    }
    std::vector<Component*> dead;
    for (GameObject* o : doomed) {
        for (const auto& c : o->components_)
            dead.push_back(c.get());
    }
    DropDeadComponents(dead);  // before the components are deleted: the lists read their slots
    for (GameObject* o : doomed) {
        // Leaves a hole, so the slots of other objects stay valid until CompactObjects runs.
        objects_[o->sceneSlot_].reset();
        ++objectHoles_;
    }
    CompactObjects();
}

void Scene::ProcessDestroys() {
    // Repeats because exit hooks may queue more; the queues are moved out first so those additions
    // wait for the next round.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        std::vector<Component*> doomed;
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            // Skips a component queued twice, or already deleted with its object.
            if (!c || c->dead_)
                continue;
            Deactivate(c, true);
            TearDown(c);
            doomed.push_back(c);
        }
        DropDeadComponents(doomed);
        // This erase deletes the component, so it follows DropDeadComponents, which still reads
        // it.
        for (Component* c : doomed) {
            std::erase_if(c->owner_->components_,
                          [c](const std::unique_ptr<Component>& x) { return x.get() == c; });
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> roots;
        for (const Ref<GameObject>& ref : objects) {
            // An object deleted since it was queued resolves to null and is left out.
            if (GameObject* o = ref.get())
                roots.push_back(o);
        }
        if (!roots.empty())
            DestroyTrees(roots);
    }
}

void Scene::SwitchScene() {
    if (pendingScene_.empty())
        return;
    // Emptied before any hook or builder runs, so a load they request is kept for a later frame.
    const std::string name = std::exchange(pendingScene_, {});
    std::vector<GameObject*> leaving = roots();
    std::erase_if(leaving, [](GameObject* root) { return root->dontDestroyOnLoad_; });
    DestroyTrees(leaving);
    activeScene_ = name;
    // Everything the builder creates wakes together when the scope closes, in execution order.
    BuildScope scope(*this);
    sceneBuilders_[name](*this);
}

}  // namespace engine
