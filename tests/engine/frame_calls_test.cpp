// The scene makes only the per-frame calls a component has its own version of; every version, wherever it
// is declared in the class's ancestry, is still called, in the order the components joined.
#include "engine_fixture.h"

#include "platform/scene.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

std::vector<std::string> g_calls;

class Ticking : public ComponentOf<Ticking> {
public:
    std::string label;
    void FixedUpdate() override { g_calls.push_back(label + ":fixed"); }
    void Update() override { g_calls.push_back(label + ":update"); }
    void LateUpdate() override { g_calls.push_back(label + ":late"); }
};
// Inherits Ticking's versions through a ComponentOf of its own.
class InheritsTicking : public ComponentOf<InheritsTicking, Ticking> {};
class Silent : public ComponentOf<Silent> {};
class Starting : public ComponentOf<Starting> {
public:
    std::string label;
    void Start() override { g_calls.push_back(label + ":start"); }
};
// Derived without a ComponentOf of its own from a class with no per-frame calls: its own must not be missed.
class BareDerived : public Silent {
public:
    std::string label;
    void Update() override { g_calls.push_back(label + ":bare-update"); }
};
class LateOnly : public ComponentOf<LateOnly> {
public:
    std::string label;
    void LateUpdate() override { g_calls.push_back(label + ":late"); }
};

// Destroys its victim during Update, before the victim's turn.
class Destroyer : public ComponentOf<Destroyer> {
public:
    Component* victim = nullptr;
    void Update() override {
        if (victim) DestroyImmediate(victim->gameObject());
        victim = nullptr;
    }
};

class FrameCallsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    template <class T>
    T* Add(const std::string& label) {
        auto* c = CreateObject(label)->AddComponent<T>();
        c->label = label;
        return c;
    }
};

TEST_F(FrameCallsTest, EveryOwnVersionIsCalledInJoiningOrder) {
    Add<Ticking>("a");
    CreateObject("quiet")->AddComponent<Silent>();
    Add<LateOnly>("b");
    Add<InheritsTicking>("c");
    Add<BareDerived>("d");
    Frames(1);  // starts
    g_calls.clear();
    Frames(1);
    const std::vector<std::string> expected = {"a:fixed",  "c:fixed", "a:update", "c:update",
                                               "d:bare-update", "a:late", "b:late", "c:late"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(FrameCallsTest, ADestroyedOrInactiveComponentIsPassedOver) {
    auto* destroyer = CreateObject("destroyer")->AddComponent<Destroyer>();
    Ticking* victim = Add<Ticking>("victim");
    Ticking* sleeper = Add<Ticking>("sleeper");
    Frames(1);
    g_calls.clear();
    sleeper->gameObject()->SetActive(false);
    destroyer->victim = victim;
    Frames(1);
    // The victim's fixed step ran before the destroyer's Update; nothing of it after.
    EXPECT_EQ(g_calls, std::vector<std::string>{"victim:fixed"});
    g_calls.clear();
    sleeper->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(g_calls.size(), 6u);
    // A component joining during a frame starts and ticks from the next one.
    g_calls.clear();
    Add<LateOnly>("late joiner");
    Frames(1);
    EXPECT_EQ(g_calls.back(), "late joiner:late");
}

TEST_F(FrameCallsTest, AComponentStartsOnTheFrameAfterItIsFirstOnAndActive) {
    Starting* off = Add<Starting>("off");
    off->SetEnabled(false);
    Starting* asleep = Add<Starting>("asleep");
    asleep->gameObject()->SetActive(false);
    Starting* gone = Add<Starting>("gone");
    DestroyImmediate(gone->gameObject());
    Add<Starting>("on");
    Frames(3);
    EXPECT_EQ(g_calls, std::vector<std::string>{"on:start"});

    g_calls.clear();
    asleep->gameObject()->SetActive(true);
    off->SetEnabled(true);
    Frames(2);
    // In the order they joined, not the order they were switched on.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"off:start", "asleep:start"}));
    g_calls.clear();
    off->SetEnabled(false);
    off->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(g_calls.empty());  // once only
}

}  // namespace
