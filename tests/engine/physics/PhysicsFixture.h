#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

/// Writes every contact and trigger callback it hears into a journal.
class ContactLog : public Component {
public:
    struct Entry {
        std::string what;   // "enter", "exit", "trigger-enter", "trigger-exit"
        std::string other;  // the other object's name, "<gone>" if destroyed
        std::vector<ContactPoint> contacts;
        std::string describedName;  // what the callback said of the other side
        int describedLayer = 0;
    };
    std::vector<Entry> entries;

    void OnCollisionEnter(const Collision& c) override { Note("enter", c); }
    void OnCollisionExit(const Collision& c) override { Note("exit", c); }
    void OnTriggerEnter(const OtherCollider& c) override { NoteTrigger("trigger-enter", c); }
    void OnTriggerExit(const OtherCollider& c) override { NoteTrigger("trigger-exit", c); }

    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& e : entries)
            n += e.what == what;
        return n;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(e.what + " " + e.other);
        return out;
    }

private:
    void Note(const char* what, const Collision& c) {
        entries.push_back(
            {what, c.gameObject ? c.gameObject->name : "<gone>", c.contacts, c.name, c.layer});
    }
    void NoteTrigger(const char* what, const OtherCollider& c) {
        entries.push_back(
            {what, c.gameObject ? c.gameObject->name : "<gone>", {}, c.name, c.layer});
    }
};

/// A scene with helpers to build boxes and bodies; layers and the collision matrix are reset.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        LayerMask::ResetNames();
        Physics::ResetLayerCollisions();
    }

    /// A static box of the given full size centred at `at`.
    BoxCollider* StaticBox(const std::string& name, const Vector3& at, const Vector3& size,
                           GameObject* parent = nullptr) {
        GameObject* o = scene.CreateGameObject(name, parent);
        o->transform().SetLocalPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    /// A dynamic 1 × 1 × 1 box body at `at`, with a contact log.
    Rigidbody* BodyBox(const std::string& name, const Vector3& at) {
        GameObject* o = scene.CreateGameObject(name);
        o->transform().SetLocalPosition(at);
        o->AddComponent<BoxCollider>();
        o->AddComponent<ContactLog>();
        return o->AddComponent<Rigidbody>();
    }

    static ContactLog& Log(Component* c) { return *c->gameObject().GetComponent<ContactLog>(); }

    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.Step(Time::fixedDeltaTime());
    }

    Scene scene;
};

}  // namespace physics_test
