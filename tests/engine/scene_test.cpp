/*
 * Checks how objects and components live in the scene: the order of lifecycle calls, activation,
 * destruction, parenting, copying and lookup. Tracer components write each call they receive
 * through one global pointer into the current test's trace, so a test can compare the whole
 * sequence after each step. Waking, enabling and disabling happen inside the call that causes
 * them, while starts, updates and deferred destruction need a frame, which is why some checks
 * follow directly and others come after Frames.
 */
#include "engine_fixture.h"

#include "platform/scene.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

// Null between tests, so that a Tracer noted outside a test writes nothing.
std::vector<std::string>* g_trace = nullptr;

// Records every lifecycle call it receives, prefixed by its label.
class Tracer : public ComponentOf<Tracer> {
public:
    std::string label = "t";
    void Note(const char* what) {
        if (g_trace) g_trace->push_back(label + ":" + what);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public EngineTest {
protected:
    // The scene is emptied before the trace is attached, so nothing left over from before can be
    // recorded in it.
    void SetUp() override {
        EngineTest::SetUp();
        g_trace = &trace;
    }
    void TearDown() override {
        // Clearing the scene still disables and destroys Tracers, which note it, so the trace has
        // to stay attached until this is done. The pointer is then dropped before the vector it
        // points at dies with the fixture.
        EngineTest::TearDown();
        g_trace = nullptr;
    }
    std::vector<std::string> trace;
};

TEST_F(SceneTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
    GameObject* g = CreateObject("a");
    g->AddComponent<Tracer>();
    EXPECT_EQ(trace, (std::vector<std::string>{"t:awake", "t:enable"}));
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"t:awake", "t:enable", "t:start", "t:update", "t:update"}));
    trace.clear();
    g->SetActive(false);
    Frames(1);
    g->SetActive(true);
    DestroyImmediate(g);
    // The frame spent inactive adds nothing, and switching on again brings neither a second awake
    // nor a second start. Destroying an active object disables it first.
    EXPECT_EQ(trace, (std::vector<std::string>{"t:disable", "t:enable", "t:disable", "t:destroy"}));
}

TEST_F(SceneTest, ComponentOnInactiveObjectWakesWhenFirstActivated) {
    GameObject* parent = CreateObject("parent");
    parent->SetActive(false);
    // The child itself is switched on; it is the parent that keeps it inactive, so the component's
    // awake waits for the parent.
    GameObject* child = CreateObject("child", parent);
    child->AddComponent<Tracer>();
    Frames(1);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"t:awake", "t:enable"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "t:update");
}

TEST_F(SceneTest, HandlesReadAsNoneOnceTheObjectIsGone) {
    GameObject* g = CreateObject("a");
    Tracer* t = g->AddComponent<Tracer>();
    Ref<GameObject> ref(g);
    Ref<Tracer> compRef(t);
    // A handle converted to a base type must follow the same object and read as none together with
    // the others.
    Ref<Component> base = compRef;
    EXPECT_EQ(ref.get(), g);
    Destroy(g);
    EXPECT_TRUE(ref) << "deferred destruction waits for the end of the frame";
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(base);
    EXPECT_EQ(Scene::Current().Find("a"), nullptr);
}

// Destroys, creates and re-parents objects from inside Update, the way gameplay code does.
class Meddler : public ComponentOf<Meddler> {
public:
    Ref<GameObject> victim;
    Ref<GameObject> newParent;
    int updates = 0;
    void Update() override {
        ++updates;
        // Once the victim is destroyed its handle reads as none, so the next Update passes over
        // this step and does not destroy it twice.
        if (GameObject* v = victim.get()) DestroyImmediate(v);
        if (GameObject* p = newParent.get()) gameObject()->SetParent(p);
        GameObject* spawned = CreateObject("spawned");
        // AddComponent wakes the Tracer before the label is set, so its first two notes carry the
        // default "t", as the expected trace shows.
        spawned->AddComponent<Tracer>()->label = "spawned";
    }
};

TEST_F(SceneTest, ChangingTheTreeDuringUpdateIsSafe) {
    GameObject* a = CreateObject("a");
    auto* m = a->AddComponent<Meddler>();
    GameObject* b = CreateObject("b");
    b->AddComponent<Tracer>()->label = "b";
    GameObject* holder = CreateObject("holder");
    m->victim = b;
    m->newParent = holder;
    trace.clear();
    Frames(1);
    // b started, then was destroyed by a's Update before its own Update ran; the object spawned during
    // the walk wakes at once but is not updated until the next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"b:start", "b:disable", "b:destroy", "t:awake", "t:enable"}));
    EXPECT_EQ(a->parent(), holder);
    Frames(1);
    // Moving a under holder in the middle of the walk must neither lose it nor visit it twice: two
    // frames, two updates.
    EXPECT_EQ(m->updates, 2);
}

TEST_F(SceneTest, ReparentKeepsWorldPlacementOnlyWhenAsked) {
    GameObject* p = CreateObject("p");
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalScale(2.f);
    GameObject* c = CreateObject("c");
    c->SetLocalPosition({4, 2, 0});
    c->SetParent(p, WorldPositionStays::Yes);
    EXPECT_FLOAT_EQ(c->position().x, 4);
    EXPECT_FLOAT_EQ(c->position().y, 2);
    // To stay at world x 4 with scale 1 under a parent at 10 with scale 2, the child needs a local
    // scale of 1 / 2 = 0.5 and a local x of (4 - 10) / 2 = -3.
    EXPECT_FLOAT_EQ(c->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(c->localPosition().x, -3);

    GameObject* d = CreateObject("d");
    d->SetLocalPosition({1, 1, 0});
    d->SetParent(p, WorldPositionStays::No);
    // Here the local (1, 1) is kept and read in the parent's space: 10 + 2 * 1 = 12 and 0 + 2 * 1
    // = 2.
    EXPECT_FLOAT_EQ(d->position().x, 12);
    EXPECT_FLOAT_EQ(d->position().y, 2);

    // A cycle is refused.
    p->SetParent(d);
    EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(SceneTest, RotatedParentMapsPointsBothWays) {
    GameObject* p = CreateObject("p");
    p->SetLocalRotationZ(90);
    p->SetLocalPosition({1, 0, 0});
    GameObject* c = CreateObject("c", p);
    c->SetLocalPosition({1, 0, 0});
    // The quarter turn takes the local (1, 0) to (0, 1), and the parent's own position (1, 0)
    // makes it (1, 1).
    EXPECT_NEAR(c->position().x, 1, 1e-5);
    EXPECT_NEAR(c->position().y, 1, 1e-5);
    c->SetPosition({3, 0, 0});
    // The way back: (3, 0) less the parent's (1, 0) is (2, 0), which turned by -90 degrees is (0,
    // -2).
    EXPECT_NEAR(c->localPosition().x, 0, 1e-5);
    EXPECT_NEAR(c->localPosition().y, -2, 1e-5);
    EXPECT_NEAR(c->rotationZ(), 90, 1e-5);
}

// A component that remembers children of its own tree; a copy must point at its own children.
class Holder : public ComponentOf<Holder> {
public:
    Ref<GameObject> part;
    Ref<GameObject> outside;
    std::vector<Ref<Tracer>> tracers;
    void OnCloned(const CloneMap& map) override {
        map.Remap(part);
        // Handles that lead out of the copied tree are passed as well, since Remap leaves them as
        // they are; the component need not know which of its handles point inside.
        map.Remap(outside);
        map.Remap(tracers);
    }
};

TEST_F(SceneTest, InstantiateCopiesTheTreeAndRemapsHandlesIntoIt) {
    // The template is kept under an inactive object so that it can be built and filled without its
    // components waking.
    GameObject* templates = CreateObject("templates");
    templates->SetActive(false);
    GameObject* templ = CreateObject("piece", templates);
    GameObject* part = CreateObject("square", templ);
    part->SetLocalPosition({0.55f, 0, 0});
    GameObject* hidden = CreateObject("hidden", templ);
    hidden->SetActive(false);
    GameObject* elsewhere = CreateObject("elsewhere");
    auto* h = templ->AddComponent<Holder>();
    h->part = part;
    h->outside = elsewhere;
    h->tracers.push_back(Ref<Tracer>(part->AddComponent<Tracer>()));
    EXPECT_TRUE(trace.empty()) << "templates under an inactive holder never wake";

    GameObject* copy = Instantiate(templ);
    ASSERT_NE(copy, nullptr);
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_NE(hc->part.get(), part);
    EXPECT_EQ(hc->part.get(), copy->FindChild("square"));
    EXPECT_EQ(hc->outside.get(), elsewhere);
    EXPECT_EQ(hc->tracers[0].get(), copy->FindChild("square")->GetComponent<Tracer>());
    EXPECT_FALSE(copy->FindChild("hidden")->activeSelf());
    EXPECT_FLOAT_EQ(copy->FindChild("square")->localPosition().x, 0.55f);
    // The copy is made without a parent, so it is active at once and its one Tracer wakes. The
    // template's Tracer stays silent, or the two notes would appear twice.
    EXPECT_EQ(trace, (std::vector<std::string>{"t:awake", "t:enable"}));
}

TEST_F(SceneTest, FindFirstSkipsInactiveAndDestroyed) {
    GameObject* a = CreateObject("a");
    a->AddComponent<Tracer>()->label = "a";
    GameObject* b = CreateObject("b");
    b->AddComponent<Tracer>()->label = "b";
    EXPECT_EQ(Scene::Current().FindFirst<Tracer>()->label, "a");
    a->SetActive(false);
    EXPECT_EQ(Scene::Current().FindFirst<Tracer>()->label, "b");
    DestroyImmediate(b);
    EXPECT_EQ(Scene::Current().FindFirst<Tracer>(), nullptr);
    // With b destroyed and a still inactive, the plain search finds nothing, while this one
    // reaches a.
    EXPECT_EQ(Scene::Current().FindFirstIncludingInactive<Tracer>()->label, "a");
}

TEST_F(SceneTest, DelayedDestroyWaitsForGameTime) {
    GameObject* a = CreateObject("a");
    Ref<GameObject> ref(a);
    Destroy(a, 0.5f);
    // 0.4 s becomes 25 frames, 0.417 s, short of the delay; the 13 frames of the next wait bring
    // it to 0.633 s, past 0.5.
    Seconds(0.4f);
    EXPECT_TRUE(ref);
    Seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, DestroyingAComponentAloneKeepsItsObject) {
    GameObject* a = CreateObject("a");
    Tracer* t = a->AddComponent<Tracer>();
    // Destruction of a component is deferred like that of an object, so the lookup is made after a
    // frame has ended.
    Scene::Current().Destroy(t);
    Frames(1);
    EXPECT_EQ(a->GetComponent<Tracer>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(a));
    EXPECT_EQ(trace.back(), "t:destroy");
}

}  // namespace
