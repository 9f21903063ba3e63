// World transforms and component lookups are remembered between questions; these tests change the tree in
// every way the engine allows and check that the remembered answers always match freshly worked-out ones.
#include "engine_fixture.h"

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// The world map of an object worked out from scratch, the way the engine composes it: parent after child.
Affine2 FreshWorld(const GameObject* g) {
    // Recurses up to the root and multiplies on the way back, so the leaf's map is root * mid *
    // leaf. It reads local values alone and asks for no world value, so a stale remembered answer
    // cannot slip into the expectation.
    const Affine2 local = Affine2::TRS(g->localPosition().xy(), g->localRotationZ(), g->localScale().xy());
    return g->parent() ? FreshWorld(g->parent()) * local : local;
}

// Equality is exact, not approximate: a remembered map has to come from the same float operations
// in the same order as a fresh one. The six numbers are compared because an uneven root scale such
// as (2, 3) over a turned mid shears the map, which position, angle and scale alone would not
// show.
void ExpectSameMap(const Affine2& got, const Affine2& want) {
    EXPECT_EQ(got.a, want.a);
    EXPECT_EQ(got.b, want.b);
    EXPECT_EQ(got.c, want.c);
    EXPECT_EQ(got.d, want.d);
    EXPECT_EQ(got.tx, want.tx);
    EXPECT_EQ(got.ty, want.ty);
}

// A chain of three objects and a separate root to move them under. The members are public because
// the change functions receive a TransformCacheTest&, and a test body, being in a derived class,
// could not reach protected members through a reference to its base.
class TransformCacheTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        root = CreateObject("root");
        mid = CreateObject("mid", root);
        leaf = CreateObject("leaf", mid);
        other = CreateObject("other");
        // Moves, turns and a scale are mixed along the chain so that multiplying in the wrong
        // order, or skipping a level, gives a different map.
        root->SetLocalPosition({1.5f, -2.f, 0});
        mid->SetLocalPosition({0.3f, 0.7f, 0});
        mid->SetLocalRotationZ(30);
        leaf->SetLocalPosition({2.f, 1.f, 0});
        leaf->SetLocalScale(0.5f);
        other->SetLocalPosition({-4.f, 3.f, 0});
        other->SetLocalRotationZ(-45);
    }
    // Reads every object, so that each one's answer is remembered before the next change.
    void ReadAll() {
        for (GameObject* g : {root, mid, leaf, other}) (void)g->position();
    }
    void ExpectFresh() {
        for (GameObject* g : {root, mid, leaf, other}) {
            SCOPED_TRACE(g->name());
            const Affine2 want = FreshWorld(g);
            ExpectSameMap(g->LocalToWorld(), want);
            // The position is compared with the parent's map applied to the local position, or
            // with the local position itself for a root, rather than with the map's tx and ty,
            // since the equality asked for is exact.
            const Vec2 at = g->parent() ? FreshWorld(g->parent()).Apply(g->localPosition().xy()) : g->localPosition().xy();
            EXPECT_EQ(g->position().x, at.x);
            EXPECT_EQ(g->position().y, at.y);
        }
    }
    GameObject *root = nullptr, *mid = nullptr, *leaf = nullptr, *other = nullptr;
};

TEST_F(TransformCacheTest, EveryChangeReachesTheObjectAndEverythingUnderIt) {
    struct Change {
        const char* name;
        std::function<void(TransformCacheTest&)> apply;
    };
    // The changes run in turn on one tree and are not undone between steps, so their order
    // matters: "mid moved back" needs mid to be under other, and "leaf put back under mid" needs
    // the leaf to have been made a root just before.
    const std::vector<Change> changes = {
        {"root moved", [](auto& t) { t.root->SetLocalPosition({5.f, 1.f, 0}); }},
        {"root turned", [](auto& t) { t.root->SetLocalRotationZ(90); }},
        {"root scaled", [](auto& t) { t.root->SetLocalScale(Vec3{2.f, 3.f, 1.f}); }},
        {"mid placed in the world", [](auto& t) { t.mid->SetPosition({-1.f, 4.f, 0}); }},
        {"mid turned in the world", [](auto& t) { t.mid->SetRotationZ(-20); }},
        {"leaf scaled", [](auto& t) { t.leaf->SetLocalScale(1.25f); }},
        {"mid moved under other, world kept", [](auto& t) { t.mid->SetParent(t.other, WorldPositionStays::Yes); }},
        {"mid moved back, local kept", [](auto& t) { t.mid->SetParent(t.root, WorldPositionStays::No); }},
        {"leaf made a root", [](auto& t) { t.leaf->SetParent(nullptr); }},
        {"leaf put back under mid", [](auto& t) { t.leaf->SetParent(t.mid, WorldPositionStays::No); }},
        {"root turned back to an earlier turn", [](auto& t) { t.root->SetLocalRotationZ(30); }},
        {"root turned by minus zero", [](auto& t) { t.root->SetLocalRotationZ(-0.f); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ReadAll();
        change.apply(*this);
        ExpectFresh();
    }
}

TEST_F(TransformCacheTest, ACopyAndItsChildrenFollowTheirNewParent) {
    ReadAll();
    // With No the copy keeps mid's local values, so under other it lands somewhere else in the
    // world than mid does.
    GameObject* copy = Instantiate(mid, other, WorldPositionStays::No);
    GameObject* copiedLeaf = copy->GetChild(0);
    ASSERT_NE(copiedLeaf, nullptr);
    // This check also makes the copied leaf remember its map before other moves. The same check
    // after the move then fails if the copy was not tied to its new parent for later changes.
    ExpectSameMap(copiedLeaf->LocalToWorld(), FreshWorld(copiedLeaf));
    other->SetLocalPosition({7.f, 7.f, 0});
    ExpectSameMap(copiedLeaf->LocalToWorld(), FreshWorld(copiedLeaf));

    // With Yes the local values are worked back from the world placement through other's turn,
    // which rounds, hence the tolerance of 1e-4. The child's map is still compared exactly,
    // because both sides start from those same rounded values.
    GameObject* kept = Instantiate(mid, other, WorldPositionStays::Yes);
    EXPECT_NEAR(kept->position().x, mid->position().x, 1e-4f);
    EXPECT_NEAR(kept->position().y, mid->position().y, 1e-4f);
    ExpectSameMap(kept->GetChild(0)->LocalToWorld(), FreshWorld(kept->GetChild(0)));
}

// Two unrelated kinds of component, one of them also an interface that is not a component.
class Hittable {
public:
    virtual ~Hittable() = default;
    virtual int Id() const = 0;
};
class Base : public ComponentOf<Base> {
public:
    int id = 0;
};
// The Hittable part has its own address inside the object, different from that of the component
// part, so a lookup that remembered one untyped pointer for both types would call Id() through the
// wrong one.
class Derived : public ComponentOf<Derived, Base>, public Hittable {
public:
    int Id() const override { return id; }
};
class Unrelated : public ComponentOf<Unrelated> {};

TEST_F(EngineTest, ComponentLookupsFollowAddsAndDestroys) {
    GameObject* g = CreateObject("g");
    // Asking before anything is attached lets "none" become the remembered answer, which the adds
    // below must then replace.
    EXPECT_EQ(g->GetComponent<Base>(), nullptr);
    EXPECT_EQ(g->GetComponent<Hittable>(), nullptr);

    Base* first = g->AddComponent<Base>();
    first->id = 1;
    EXPECT_EQ(g->GetComponent<Base>(), first);
    // A Base is not a Derived, so this answer is none as well, and it is asked here so that adding
    // the Derived has something to overturn.
    EXPECT_EQ(g->GetComponent<Derived>(), nullptr);

    Derived* second = g->AddComponent<Derived>();
    second->id = 2;
    EXPECT_EQ(g->GetComponent<Base>(), first);  // the first in order still answers
    EXPECT_EQ(g->GetComponent<Derived>(), second);
    ASSERT_NE(g->GetComponent<Hittable>(), nullptr);
    EXPECT_EQ(g->GetComponent<Hittable>()->Id(), 2);  // the interface pointer is the adjusted one
    // A query for a base type counts derived components too: first and second make 2.
    EXPECT_EQ(g->GetComponents<Base>().size(), 2u);
    EXPECT_TRUE(g->GetComponents<Unrelated>().empty());

    Scene::Current().Destroy(first);
    EXPECT_EQ(g->GetComponent<Base>(), first);  // destruction waits for the end of the frame
    Frames(1);
    // With first gone the answer passes to the next match in order, the Derived, which is also a
    // Base.
    EXPECT_EQ(g->GetComponent<Base>(), second);
    EXPECT_EQ(g->GetComponents<Base>().size(), 1u);

    GameObject* child = CreateObject("child", g);
    Unrelated* deep = child->AddComponent<Unrelated>();
    EXPECT_EQ(g->GetComponentInChildren<Unrelated>(), deep);
    // The search includes g itself: the one Base found is second, since the child carries an
    // Unrelated alone.
    EXPECT_EQ(g->GetComponentsInChildren<Base>().size(), 1u);
    // The components of g do not change here, yet its answers about its children must, so a change
    // below an object has to reach what its ancestors remember.
    DestroyImmediate(child);
    EXPECT_EQ(g->GetComponentInChildren<Unrelated>(), nullptr);
    EXPECT_TRUE(g->GetComponentsInChildren<Unrelated>().empty());
}

TEST_F(EngineTest, ACopyAnswersWithItsOwnComponents) {
    GameObject* templ = CreateObject("templ");
    templ->AddComponent<Derived>()->id = 5;
    // The template is asked first so that it holds a remembered answer when it is copied; the copy
    // must look up its own component and not inherit that pointer.
    EXPECT_NE(templ->GetComponent<Derived>(), nullptr);
    GameObject* copy = Instantiate(templ);
    Derived* copied = copy->GetComponent<Derived>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, templ->GetComponent<Derived>());
    EXPECT_EQ(copied->gameObject(), copy);
    EXPECT_EQ(copied->id, 5);
}

// The camera, touch and canvas lookups keep their candidates while only activation changes.
TEST_F(EngineTest, SceneLookupsFollowSwitchingOnAndOffAndTreeChanges) {
    auto canvases = [] {
        std::vector<Canvas*> out;
        UI::CanvasesInDrawOrder(out);
        return out;
    };
    GameObject* hidden = CreateObject("hidden");
    hidden->SetActive(false);
    // This camera is on, but its parent is inactive, so it does not count until hidden is switched
    // on. Being created earlier, hidden stands before second in the tree.
    Camera* first = CreateObject("first", hidden)->AddComponent<Camera>();
    Camera* second = CreateObject("second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), second);
    hidden->SetActive(true);
    EXPECT_EQ(Camera::Main(), first);  // the first in tree order
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    DestroyImmediate(second->gameObject());
    // One camera is switched off and the other destroyed, so nothing may be answered, least of all
    // the camera that was the answer a moment ago.
    EXPECT_EQ(Camera::Main(), nullptr);

    GameObject* outer = CreateObject("outer");
    Canvas* c1 = outer->AddComponent<Canvas>();
    Canvas* nested = CreateObject("nested", outer)->AddComponent<Canvas>();
    GameObject* later = CreateObject("later");
    later->SetActive(false);
    Canvas* c3 = later->AddComponent<Canvas>();
    // Of the three canvases one is listed: nested is drawn as part of outer's, and c3 sits on an
    // inactive object.
    EXPECT_EQ(canvases(), std::vector<Canvas*>{c1});
    later->SetActive(true);
    EXPECT_EQ(canvases(), (std::vector<Canvas*>{c1, c3}));
    c1->SetEnabled(false);  // a canvas inside a switched-off one still draws as part of it, so not at all
    EXPECT_EQ(canvases(), std::vector<Canvas*>{c3});
    // Made a root, nested no longer depends on the switched-off canvas and is listed by itself. It
    // joins after the existing roots, so at equal sorting order it comes behind c3.
    nested->gameObject()->SetParent(nullptr);
    EXPECT_EQ(canvases(), (std::vector<Canvas*>{c3, nested}));
    // A sorting order of 5 outranks tree order and moves c3 to the end of the list, which is drawn
    // last.
    c3->sortingOrder = 5;
    EXPECT_EQ(canvases(), (std::vector<Canvas*>{nested, c3}));

    GameObject* button = CreateObject("button");
    auto* box = button->AddComponent<BoxCollider2D>();
    box->size = {1, 1};
    // A box of 1 by 1 on an object left at the origin reaches 0.5 each way, so (0.2, 0.2) is
    // inside it and the later misses come from switching off or destroying, not from the place
    // asked about.
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), box);
    button->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
    button->SetActive(true);
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
    box->SetEnabled(true);
    // The component alone is destroyed and the button stays active, so the miss below shows that
    // the collider itself has left the candidates. The frame is needed because the destruction is
    // deferred.
    Scene::Current().Destroy(box);
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
}

}  // namespace
