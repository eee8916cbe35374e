/*
 * Checks that component lookups match derived types, keep a fixed order and treat a caller's list
 * as promised. Each test builds its own Tree, where a Box must be found as a Shape and a Sound
 * must not. The list-filling calls are compared with the forms that return a new vector.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

struct Shape : Component {};
struct Box : Shape {};
struct Sound : Component {};

// A root with a box, a sound and a shape; an active child with a box; an inactive child with a
// shape.
struct Tree {
    // Declared first because the initialisers below create objects in it, in declaration order.
    Scene scene;
    GameObject* root = scene.CreateGameObject("Root");
    GameObject* shown = scene.CreateGameObject("Shown", root);
    GameObject* hidden = scene.CreateGameObject("Hidden", root);
    Box* rootBox = root->AddComponent<Box>();
    Sound* rootSound = root->AddComponent<Sound>();
    Shape* rootShape = root->AddComponent<Shape>();
    Box* shownBox = shown->AddComponent<Box>();
    Shape* hiddenShape = hidden->AddComponent<Shape>();
    Tree() { hidden->SetActive(false); }
};

}  // namespace

TEST(ComponentLookup, FillingACallersListMatchesTheAllocatingFormAndClearsItFirst) {
    Tree t;
    // Five stale entries are more than any lookup here finds, so one left behind would show up in
    // the comparison.
    std::vector<Shape*> out{nullptr, nullptr, nullptr, nullptr, nullptr};
    t.root->GetComponents(out);
    EXPECT_EQ(out, (std::vector<Shape*>{t.rootBox, t.rootShape}));
    EXPECT_EQ(out, t.root->GetComponents<Shape>());

    t.root->GetComponentsInChildren(out);
    EXPECT_EQ(out, (std::vector<Shape*>{t.rootBox, t.rootShape, t.shownBox}));
    EXPECT_EQ(out, t.root->GetComponentsInChildren<Shape>());
    t.root->GetComponentsInChildren(out, true);
    EXPECT_EQ(out, (std::vector<Shape*>{t.rootBox, t.rootShape, t.shownBox, t.hiddenShape}));
    EXPECT_EQ(out, t.root->GetComponentsInChildren<Shape>(true));

    // A lookup without a match must still clear the list.
    std::vector<Sound*> none{t.rootSound};
    t.shown->GetComponents(none);
    EXPECT_TRUE(none.empty());
}

TEST(ComponentLookup, AReusedListKeepsItsStorage) {
    Tree t;
    std::vector<Shape*> out;
    // The largest result is four shapes, so a capacity of 8 never has to grow.
    out.reserve(8);
    const Shape* const* storage = out.data();
    for (int frame = 0; frame < 3; ++frame) {
        t.root->GetComponents(out);
        t.root->GetComponentsInChildren(out, true);
    }
    EXPECT_EQ(out.data(), storage) << "a list large enough is reused, not reallocated";
}

TEST(ComponentLookup, TheVisitorSeesEachInOrderAndNotWhatItAdds) {
    Tree t;
    std::vector<Shape*> seen;
    t.root->ForEachComponent<Shape>([&](Shape* s) {
        seen.push_back(s);
        t.root->AddComponent<Box>();
    });
    EXPECT_EQ(seen, (std::vector<Shape*>{t.rootBox, t.rootShape}));
    // Two visits add one box each to the box already there, which makes three; the added ones were
    // not visited.
    EXPECT_EQ(t.root->GetComponents<Box>().size(), 3u);
}
