/*
 * Checks which world points hit box and circle colliders once the transforms above them are
 * applied, then which collider wins where several overlap. The overlap test changes one small
 * scene step by step, so each query depends on the state left by the steps before it.
 */
#include "render_fixture.h"

using namespace eng;

namespace {
struct PointCase {
    Vec2 world;
    bool inside;
};
}  // namespace

TEST_F(RenderTest, BoxColliderFollowsScaleAndRotationOfItsChain) {
    GameObject* parent = CreateObject("parent");
    parent->SetLocalPosition({10, 0});
    parent->SetLocalScale({2, 2, 1});
    GameObject* g = CreateObject("box", parent);
    g->SetLocalRotationZ(90);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->size = {2, 1};  // 4 x 2 world units before the turn, 2 wide and 4 tall after it
    box->offset = {0.5f, 0};  // along the local x axis, which the turn points up: 1 world unit up
    // The centre ends up at {10, 1}, so the box spans x 9 to 11 and y -1 to 3; the points sit just
    // inside and just outside each edge.
    const PointCase cases[] = {
        {{10, 1}, true},   {{10, 2.9f}, true},   {{10, 3.1f}, false}, {{10, -0.9f}, true},
        {{10, -1.1f}, false}, {{10.9f, 1}, true}, {{11.1f, 1}, false}, {{9.05f, 1}, true}, {{8.95f, 1}, false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.world.x) + "," + std::to_string(c.world.y));
        EXPECT_EQ(box->ContainsWorldPoint(c.world), c.inside);
    }
}

TEST_F(RenderTest, CircleColliderIsAnEllipseUnderUnevenScale) {
    GameObject* g = CreateObject("circle");
    g->SetLocalScale({3, 1, 1});
    auto* circle = g->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    // The last point tells an ellipse from its bounding box: (2/3)² + 0.8² is about 1.08, just
    // over 1, though both coordinates are within reach.
    const PointCase cases[] = {{{2.9f, 0}, true}, {{3.1f, 0}, false}, {{0, 0.9f}, true}, {{0, 1.1f}, false}, {{2, 0.8f}, false}};
    for (const PointCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.world.x) + "," + std::to_string(c.world.y));
        EXPECT_EQ(circle->ContainsWorldPoint(c.world), c.inside);
    }
}

TEST_F(RenderTest, OverlapPointReturnsTheLastLiveColliderInTreeOrder) {
    auto make = [](const char* name, GameObject* parent) {
        GameObject* g = CreateObject(name, parent);
        g->AddComponent<BoxCollider2D>()->size = {2, 2};
        return g;
    };
    GameObject* back = make("back", nullptr);
    GameObject* front = make("front", nullptr);
    GameObject* frontChild = make("front child", front);
    frontChild->SetLocalPosition({5, 0});  // off the point
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), front->GetComponent<Collider2D>());
    front->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), back->GetComponent<Collider2D>());
    // The parent's collider is still disabled, yet the child's counts: switching off a component
    // does not reach down the tree as deactivating the object does.
    frontChild->SetLocalPosition({0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), frontChild->GetComponent<Collider2D>());
    front->SetActive(false);  // hides its child too
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), back->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({30, 30}), nullptr);
}
