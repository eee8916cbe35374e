/*
 * Fills a RenderQueue with unit boxes at chosen depths, sorts it and checks the order of its
 * opaque and blended lists. The fixture turns a depth into a draw and flattens the sorted opaque
 * list into materials or distances that compare in one line. The queue is filled, then sorted,
 * then read, and Clear starts it over for another filling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderQueue.h"

using namespace engine;

namespace {

class RenderQueueTest : public ::testing::Test {
protected:
    // A unit box placed at z (the camera looks along +z from the origin).
    void Add(const Material& m, float z) {
        // The view keeps its defaults, so a draw's distance comes out as z itself, which the
        // expected depths rely on.
        queue.Add(view, box, m, glm::translate(Matrix4(1.0f), Vector3(0, 0, z)));
    }
    // Compared by address: a, b and c share one shader, so identity is all that tells them apart.
    std::vector<const Material*> OpaqueMaterials() const {
        std::vector<const Material*> out;
        for (const DrawCall& c : queue.opaque())
            out.push_back(c.material);
        return out;
    }
    std::vector<float> OpaqueDepths() const {
        std::vector<float> out;
        for (const DrawCall& c : queue.opaque())
            out.push_back(c.distance);
        return out;
    }

    CameraView view;
    Mesh box = Meshes::Box(Vector3(1), Color());
    Material a{"Lit"}, b{"Lit"}, c{"Lit"};
    Material glass{"Transparent"};
    RenderQueue queue;
};

}  // namespace

TEST_F(RenderQueueTest, OpaqueGroupsByFirstAppearanceKeepingQueueOrderInsideAGroup) {
    Add(b, 1);
    Add(a, 2);
    Add(b, 3);
    Add(c, 4);
    Add(a, 5);
    queue.Sort();
    EXPECT_EQ(OpaqueMaterials(), (std::vector<const Material*>{&b, &b, &a, &a, &c}));
    // The nearest draws are 1 for b, 2 for a and 4 for c. That sets the order of the groups, so
    // b's draw at 3 goes ahead of a's at 2.
    EXPECT_EQ(OpaqueDepths(), (std::vector<float>{1, 3, 2, 5, 4}));
}

TEST_F(RenderQueueTest, OpaqueGoesNearestGroupFirstAndNearToFarInsideOne) {
    Mesh other = Meshes::Box(Vector3(2), Color());
    auto place = [](float z) { return glm::translate(Matrix4(1.0f), Vector3(0, 0, z)); };
    Add(a, 9);
    Add(b, 6);
    Add(a, 4);
    Add(b, 8);
    queue.Add(view, other, a, place(5));
    queue.Add(view, other, a, place(2));
    queue.Sort();
    // Material a holds the nearest draw (2, of the other mesh): all of a first, that mesh first.
    EXPECT_EQ(OpaqueMaterials(), (std::vector<const Material*>{&a, &a, &a, &a, &b, &b}));
    // Inside a, the other mesh leads with 2 and brings its 5 along ahead of the box's 4: depths
    // rise within one mesh's run, not across the whole material.
    EXPECT_EQ(OpaqueDepths(), (std::vector<float>{2, 5, 4, 9, 6, 8}));
    EXPECT_EQ(queue.opaque()[0].mesh, &other);
    EXPECT_EQ(queue.opaque()[2].mesh, &box);
}

TEST_F(RenderQueueTest, AReusedQueueRanksMaterialsAfreshEachFilling) {
    Add(a, 1);
    Add(b, 2);
    queue.Sort();
    queue.Clear();
    Add(b, 1);
    Add(a, 2);
    Add(b, 3);
    queue.Sort();
    // In the first filling a came first; a rank kept from then would put it ahead of b here.
    EXPECT_EQ(OpaqueMaterials(), (std::vector<const Material*>{&b, &b, &a}));
    // A copy made from a ranked material is a material of its own.
    queue.Clear();
    Add(a, 1);
    // Copied after a was queued, so anything the queue noted on a by then must not make the copy
    // join a's group. It ranks by its own draw at 3, after b's 2.
    Material copy = a;
    Add(b, 2);
    Add(copy, 3);
    Add(a, 4);
    queue.Sort();
    EXPECT_EQ(OpaqueMaterials(), (std::vector<const Material*>{&a, &a, &b, &copy}));
}

TEST_F(RenderQueueTest, BlendedGoFarthestFirstAndEqualDepthsKeepQueueOrder) {
    Material glass2{"Transparent"};
    Add(glass, 2);
    Add(glass2, 5);
    Add(glass2, 2);
    Add(glass, 9);
    Add(a, 3);
    queue.Sort();
    ASSERT_EQ(queue.blended().size(), 4u);
    ASSERT_EQ(queue.opaque().size(), 1u);
    const auto& d = queue.blended();
    EXPECT_FLOAT_EQ(d[0].distance, 9);
    EXPECT_FLOAT_EQ(d[1].distance, 5);
    EXPECT_EQ(d[2].material, &glass);  // queued before the other one at depth 2
    EXPECT_EQ(d[3].material, &glass2);
}

TEST_F(RenderQueueTest, ABrokenPlacementIsSortedSafely) {
    for (int i = 0; i < 40; ++i) {
        // Blended places are NaN at i = 0, 3, ... 39 and opaque ones at each multiple of 5. NaN
        // compares false with every number, which breaks the strict weak ordering std::sort
        // requires if it reaches the comparison.
        Add(glass, i % 3 ? static_cast<float>(i) : NAN);
        Add(a, i % 5 ? static_cast<float>(i) : NAN);
    }
    queue.Sort();
    ASSERT_EQ(queue.blended().size(), 40u);
    // A NaN on either side fails EXPECT_GE, so the stored distances have to be comparable numbers
    // as well as in order.
    for (std::size_t i = 1; i < queue.blended().size(); ++i)
        EXPECT_GE(queue.blended()[i - 1].distance, queue.blended()[i].distance);
    EXPECT_EQ(queue.opaque().size(), 40u);
}
