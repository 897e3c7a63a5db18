/*
 * Checks line casts and contact reports of the physics world on small scenes of spheres and flat
 * mesh strips. Casts are asked directly and answer at once, while contacts are found only as the
 * driver runs frames, and a ContactLog on each ball keeps them. The layer matrix is shared by all
 * tests and so is reset after each one.
 */
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

// Keeps the name of the other object for each contact that begins, in the order reported; a
// contact that merely lasts must add nothing.
class ContactLog : public Component {
public:
    std::vector<std::string> hits;

protected:
    void OnCollisionEnter(const Collision& c) override { hits.push_back(c.gameObject->name()); }
};

// A flat strip along x at z = 0, each quad 0.1 wide and 0.1 high. Every column adds two vertices,
// lower then upper, so quad i uses vertices 2i to 2i + 3 and owns triangles 2i and 2i + 1.
MeshPtr Strip(int quads) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i <= quads; ++i) {
        mesh->vertices.push_back({i * 0.1f, -0.05f, 0});
        mesh->vertices.push_back({i * 0.1f, 0.05f, 0});
    }
    for (int i = 0; i < quads; ++i) {
        int a = 2 * i;
        mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    return mesh;
}

class PhysicsWorldTest : public testing::EngineTest {
protected:
    void TearDown() override {
        // The matrix is static and outlives the world, so a pair ignored in one test would stay
        // ignored in the next.
        Physics::ResetLayerCollisionMatrix();
        EngineTest::TearDown();
    }
    // Radius 0.5 means that two balls overlap when their centres are less than 1 apart.
    GameObject* Ball(const char* name, Vector3 at, int layer) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->radius = 0.5f;
        go->AddComponent<ContactLog>();
        return go;
    }
};

TEST_F(PhysicsWorldTest, LinecastFindsTheMeshTriangleHonouringMaskAndTransform) {
    auto* map = GameObject::Create("map");
    map->SetLayer(Layers::MapMesh);
    map->AddComponent<MeshCollider>()->SetSharedMesh(Strip(50));
    map->transform()->SetPosition({0, 0, 1});  // the game moves its map one unit back

    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0.25f, 0.0f, -10}, {0.25f, 0.0f, 1000}, hit, 1 << Layers::MapMesh));
    EXPECT_NEAR(hit.point.z, 1.0f, 1e-5);
    EXPECT_EQ(hit.layer(), Layers::MapMesh);
    EXPECT_EQ(hit.gameObject(), map);
    // x = 0.25 lies in quad 2, which spans 0.2 to 0.3 and owns triangles 4 and 5. The point (0.25,
    // 0) is the middle of the edge they share, so either one is a right answer.
    EXPECT_TRUE(hit.triangleIndex == 4 || hit.triangleIndex == 5);
    EXPECT_FALSE(Physics::Linecast({0.25f, 0.0f, -10}, {0.25f, 0.0f, 1000}, 1 << Layers::MapCollision));
    // No mask this time, but y = 0.2 passes above the strip, whose upper edge is at 0.05.
    EXPECT_FALSE(Physics::Linecast({0.25f, 0.2f, -10}, {0.25f, 0.2f, 1000}));
}

TEST_F(PhysicsWorldTest, FirstHitAlongTheSegmentWinsAcrossColliders) {
    auto* map = GameObject::Create("map");
    map->AddComponent<MeshCollider>()->SetSharedMesh(Strip(10));
    auto* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({0.5f, 0, -2});
    ball->AddComponent<SphereCollider>()->radius = 0.3f;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0.5f, 0, -10}, {0.5f, 0, 10}, hit));
    EXPECT_EQ(hit.gameObject(), ball);
    // The same line backwards meets the strip at z = 0 before the ball around z = -2. The strip is
    // thus hit from both of its sides.
    ASSERT_TRUE(Physics::Linecast({0.5f, 0, 10}, {0.5f, 0, -10}, hit));
    EXPECT_EQ(hit.gameObject(), map);
}

TEST_F(PhysicsWorldTest, ContactIsReportedOnceToBothSidesWhenOverlapBegins) {
    auto* a = Ball("a", {0, 0, 0}, Layers::MovePointer);
    auto* b = Ball("b", {3, 0, 0}, Layers::MovePointer);
    driver.RunFrames(2);
    // The centres go from 3 apart to 0.8, less than the two radii together. Three frames of
    // overlap must still leave a single entry on each side.
    b->transform()->SetPosition({0.8f, 0, 0});
    driver.RunFrames(3);
    EXPECT_EQ(a->GetComponent<ContactLog>()->hits, std::vector<std::string>{"b"});
    EXPECT_EQ(b->GetComponent<ContactLog>()->hits, std::vector<std::string>{"a"});
    // Apart and together again: a new contact.
    b->transform()->SetPosition({3, 0, 0});
    // One frame apart is enough to end the contact, so the next overlap is reported anew.
    driver.RunFrames(1);
    b->transform()->SetPosition({0.8f, 0, 0});
    driver.RunFrames(1);
    EXPECT_EQ(a->GetComponent<ContactLog>()->hits.size(), 2u);
}

TEST_F(PhysicsWorldTest, LayersThatDoNotInteractReportNothing) {
    // Ball a overlaps both others, 0.5 away on either side, so only the layer pair can keep b out
    // of its log.
    Physics::IgnoreLayerCollision(Layers::MovePointer, Layers::PutOut);
    auto* a = Ball("a", {0, 0, 0}, Layers::MovePointer);
    Ball("b", {0.5f, 0, 0}, Layers::PutOut);
    auto* c = Ball("c", {-0.5f, 0, 0}, Layers::MovePointer);
    driver.RunFrames(2);
    EXPECT_EQ(a->GetComponent<ContactLog>()->hits, std::vector<std::string>{"c"});
    EXPECT_EQ(c->GetComponent<ContactLog>()->hits, std::vector<std::string>{"a"});
}

TEST_F(PhysicsWorldTest, EqualHitsGoToTheEarliestColliderWhateverTheOrderOfEnabling) {
    // Spheres at one place: a cast meets them all at the same distance.
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < 40; ++i) spheres.push_back(Ball("b", {0, 0, 0}, 0)->GetComponent<SphereCollider>());
    RaycastHit hit;
    // Enough leave for the registry to compact itself.
    for (int i = 0; i < 30; ++i) spheres[static_cast<size_t>(i)]->SetEnabled(false);
    // Spheres 30 to 39 are left, all hit at the same distance, and the earliest created of them
    // wins.
    ASSERT_TRUE(Physics::Linecast({-2, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider, spheres[30]);
    // Enabled again from 29 down to 0, so sphere 0 comes last and must still win: creation decides
    // ties, not enabling.
    for (int i = 29; i >= 0; --i) spheres[static_cast<size_t>(i)]->SetEnabled(true);
    ASSERT_TRUE(Physics::Linecast({-2, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider, spheres[0]);
    GameObject::DestroyImmediate(spheres[0]->gameObject());
    ASSERT_TRUE(Physics::Linecast({-2, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider, spheres[1]);
}

TEST_F(PhysicsWorldTest, InactiveCollidersAreIgnored) {
    auto* ball = GameObject::Create("ball");
    ball->AddComponent<SphereCollider>();
    // Only the object is switched off; the collider's own enabled flag is not touched.
    ball->SetActive(false);
    EXPECT_FALSE(Physics::Linecast({0, 0, -5}, {0, 0, 5}));
    ball->SetActive(true);
    EXPECT_TRUE(Physics::Linecast({0, 0, -5}, {0, 0, 5}));
}

}  // namespace
}  // namespace lc
