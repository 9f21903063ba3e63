/*
 * Drives coroutine-based routines and delayed named calls on the game clock, with one table of
 * each per scene. A co_await stores in the coroutine's promise what it waits for, and control
 * returns to Drive, which decides whether to go on at once or leave the routine for a later pass.
 * ResumeRoutines and RunInvokes walk the tables, test what is due and run it. User code may start
 * or stop work in the middle of a walk, so removal is in two steps: entries are marked dead, and
 * Compact erases them once no walk is under way.
 */
#include "platform/log.h"
#include "platform/routine_scheduler.h"
#include "platform/time.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace eng {

void Routine::promise_type::unhandled_exception() {
    Log::Error("A timed routine ended with an exception; it is stopped.");
}

// Ownership of the child's frame passes from the awaited Routine object to the chain, so
// DestroyChain or Drive frees it, not the temporary's destructor. The child is not resumed here:
// Drive sees Wait::Child and steps down into it.
void Routine::await_suspend(Handle parent) noexcept {
    Handle child = Release();
    parent.promise().child = child;
    parent.promise().wait = Wait::Child;
    child.promise().parent = parent;
}

namespace detail {
// Ready refuses a wait while the frame count has not passed this number, so WaitSeconds{0} begun
// in frame 10 resumes in frame 11 at the earliest.
void MarkSuspended(Routine::promise_type& p) { p.suspendFrame = Time::frameCount(); }
}  // namespace detail

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Seconds;
    p.resumeAt = Time::time() + seconds;
    detail::MarkSuspended(p);
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::RealSeconds;
    p.resumeAt = Time::unscaledTime() + seconds;
    detail::MarkSuspended(p);
}
void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::NextFrame;
    detail::MarkSuspended(h.promise());
}
void WaitEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::EndOfFrame;
    detail::MarkSuspended(h.promise());
}
void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = Routine::Wait::Until;
    // The condition moves into the promise, where Ready can call it on each pass without knowing
    // the awaiter.
    h.promise().until = std::move(condition);
    detail::MarkSuspended(h.promise());
}

namespace detail {
namespace {

struct Entry {
    RoutineId id = 0;
    Ref<Component> host;
    // Used only for comparing, never dereferenced, so entries can still be matched to a host whose
    // handle no longer resolves.
    const Component* hostKey = nullptr;
    Routine::Handle top;
    // True while the coroutine is on the call stack. Its frame must not be destroyed then, so Kill
    // only marks the entry and Drive frees the chain afterwards.
    bool running = false;
    bool dead = false;
};

struct Invocation {
    Ref<Component> host;
    const Component* hostKey = nullptr;
    std::string name;
    double nextAt = 0;
    // Zero or less means the call runs once.
    float repeat = -1;
    long long createdFrame = 0;
    std::function<void()> call;
    bool dead = false;
};

// The tables of one scene, kept by it: clearing the scene ends every routine and named call of it.
struct RoutineTable {
    // Held by pointer so that an Entry reference stays valid when a running routine starts another
    // and the vector grows.
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::unique_ptr<Invocation>> invokes;
    int walkDepth = 0;  // the tables are being walked; removals only mark
    RoutineTable() = default;
    RoutineTable(const RoutineTable&) = delete;
    RoutineTable& operator=(const RoutineTable&) = delete;
    ~RoutineTable();
};

RoutineTable& Table() { return Scene::Current().Kept<RoutineTable>(); }

// Ids stay unique across scenes, so an id kept from a cleared scene never names a routine of the next.
RoutineId g_nextId = 1;

// Walks from the outermost routine to the innermost, then destroys in reverse. The links are
// gathered first because they live in the frames being freed, and a child goes before the parent
// whose locals it may refer to.
void DestroyChain(Routine::Handle top) {
    std::vector<Routine::Handle> chain;
    for (Routine::Handle h = top; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

void Kill(Entry& e) {
    if (e.dead) return;
    // Marked before the frames are destroyed, so a destructor in them that stops the same routine
    // returns at once.
    e.dead = true;
    if (!e.running && e.top) {
        DestroyChain(e.top);
        e.top = {};
    }
}

// An Entry holds a bare handle that frees nothing by itself, so the frames have to be destroyed
// here.
RoutineTable::~RoutineTable() {
    for (auto& e : entries) {
        e->running = false;
        Kill(*e);
    }
}

Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool Ready(const Routine::promise_type& p, bool endOfFrame) {
    // End-of-frame waiters skip the frame check below, so a wait begun during Update ends in the
    // same frame's last pass. All other waits are left alone in that pass.
    if (p.wait == Routine::Wait::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    if (p.suspendFrame >= Time::frameCount()) return false;
    switch (p.wait) {
        case Routine::Wait::None:
        case Routine::Wait::NextFrame: return true;
        // A wait of 0.5 begun at time 10 sets resumeAt to 10.5; a frame at 10.49 leaves it waiting
        // and one at 10.51 resumes it.
        case Routine::Wait::Seconds: return Time::time() >= p.resumeAt;
        case Routine::Wait::RealSeconds: return Time::unscaledTime() >= p.resumeAt;
        case Routine::Wait::Until: return !p.until || p.until();
        default: return false;
    }
}

// Runs the routine's innermost wait-free segment and whatever follows at once (a finished child hands
// back to its parent in the same frame; a new child starts at once).
void Drive(Entry& e, bool force, bool endOfFrame) {
    // Only the innermost routine can be resumed; those above it are in Wait::Child until it ends.
    Routine::Handle h = Leaf(e.top);
    if (!force && !Ready(h.promise(), endOfFrame)) return;
    for (;;) {
        // Cleared first, so that after resume the field tells what the routine has just begun to
        // wait for.
        h.promise().wait = Routine::Wait::None;
        e.running = true;
        h.resume();
        e.running = false;
        // The routine may have stopped itself or lost its host while it ran; its frames are still
        // intact and are freed after the loop.
        if (e.dead) break;
        if (h.done()) {
            Routine::Handle parent = h.promise().parent;
            if (!parent) {
                e.dead = true;
                break;
            }
            // The parent's link is cut before the child is freed, so no later walk of the chain
            // reaches a dead frame.
            parent.promise().child = {};
            h.destroy();
            h = parent;
            continue;
        }
        if (h.promise().wait == Routine::Wait::Child) {
            h = h.promise().child;
            continue;
        }
        break;
    }
    if (e.dead && e.top) {
        DestroyChain(e.top);
        e.top = {};
    }
}

template <class T>
void Compact(std::vector<std::unique_ptr<T>>& v) {
    // A walk holds indexes and references into the tables, so nothing is erased until the
    // outermost one has finished.
    if (Table().walkDepth > 0) return;
    v.erase(std::remove_if(v.begin(), v.end(), [](const std::unique_ptr<T>& p) { return p->dead; }), v.end());
}

}  // namespace

RoutineId StartRoutineOn(Component* host, Routine routine) {
    RoutineTable& table = Table();
    if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
        Log::Warning("A timed routine was started on an inactive or missing object; it does not run.");
        // Ids start at 1, so 0 names no routine. The unreleased Routine destroys its frame as it
        // goes out of scope.
        return 0;
    }
    auto e = std::make_unique<Entry>();
    e->id = g_nextId++;
    e->host = Ref<Component>(host);
    e->hostKey = host;
    e->top = routine.Release();
    if (!e->top) return 0;
    Entry& ref = *e;
    RoutineId id = e->id;
    table.entries.push_back(std::move(e));
    // Counts as a walk, so a stop called from inside the new routine cannot erase the entry that
    // ref points to.
    ++table.walkDepth;
    // The body runs up to its first lasting wait before this returns, so the id may already belong
    // to a finished routine.
    Drive(ref, /*force=*/true, /*endOfFrame=*/false);
    --table.walkDepth;
    Compact(table.entries);
    return id;
}

void StopRoutine(Component* host, RoutineId id) {
    RoutineTable& table = Table();
    for (auto& e : table.entries)
        if (e->id == id && e->hostKey == host) Kill(*e);
    Compact(table.entries);
}

void StopRoutinesOf(const Component* host) {
    RoutineTable& table = Table();
    for (auto& e : table.entries)
        if (e->hostKey == host) Kill(*e);
    Compact(table.entries);
}

bool IsRoutineRunning(const Component* host, RoutineId id) {
    for (auto& e : Table().entries)
        if (e->id == id && e->hostKey == host && !e->dead) return true;
    return false;
}

void ResumeRoutines(bool endOfFrame) {
    RoutineTable& table = Table();
    ++table.walkDepth;
    // Routines started during this walk wait for the next pass: walk only those that existed.
    std::size_t n = table.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *table.entries[i];
        if (e.dead) continue;
        Component* host = e.host.get();
        // Only the object's activity counts here; a disabled component on an active object keeps
        // its routines.
        if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
            Kill(e);
            continue;
        }
        Drive(e, /*force=*/false, endOfFrame);
    }
    --table.walkDepth;
    Compact(table.entries);
}

void AddInvoke(Component* host, const std::string& name, float delay, float repeat, std::function<void()> call) {
    if (!host) return;
    auto inv = std::make_unique<Invocation>();
    inv->host = Ref<Component>(host);
    inv->hostKey = host;
    inv->name = name;
    inv->nextAt = Time::time() + std::max(0.f, delay);
    inv->repeat = repeat;
    inv->createdFrame = Time::frameCount();
    inv->call = std::move(call);
    Table().invokes.push_back(std::move(inv));
}

void CancelInvoke(const Component* host, const std::string* name) {
    RoutineTable& table = Table();
    // A null name cancels all calls of the host.
    for (auto& inv : table.invokes)
        if (inv->hostKey == host && (!name || inv->name == *name)) inv->dead = true;
    Compact(table.invokes);
}

bool IsInvoking(const Component* host, const std::string& name) {
    for (auto& inv : Table().invokes)
        if (!inv->dead && inv->hostKey == host && inv->name == name) return true;
    return false;
}

void RunInvokes() {
    RoutineTable& table = Table();
    ++table.walkDepth;
    std::size_t n = table.invokes.size();
    for (std::size_t i = 0; i < n; ++i) {
        Invocation& inv = *table.invokes[i];
        if (inv.dead) continue;
        // Only a vanished host ends a call here; deactivating its object does not.
        if (!inv.host) {
            inv.dead = true;
            continue;
        }
        if (inv.createdFrame >= Time::frameCount() || Time::time() < inv.nextAt) continue;
        if (inv.repeat > 0) {
            inv.nextAt += inv.repeat;
            // Missed repeats are dropped, not replayed. With nextAt 1.0 and repeat 0.5, a call
            // made at 1.1 is next due at 1.5, but one made at 3.2 is next due at 3.7.
            if (inv.nextAt < Time::time()) inv.nextAt = Time::time() + inv.repeat;
        } else {
            // Marked before the call runs, so IsInvoking is already false inside it and it may
            // schedule itself again under the same name.
            inv.dead = true;
        }
        auto call = inv.call;  // the call may cancel (and so free) its own entry's function
        call();
    }
    --table.walkDepth;
    Compact(table.invokes);
}

TimedWork NextTimedWork() {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    TimedWork next{kNone, kNone};
    RoutineTable& table = Table();
    for (const auto& e : table.entries) {
        if (e->dead || !e->top) continue;
        const Routine::promise_type& p = Leaf(e->top).promise();
        switch (p.wait) {
            case Routine::Wait::Seconds: next.gameSeconds = std::min(next.gameSeconds, std::max(0.0, p.resumeAt - Time::time())); break;
            case Routine::Wait::RealSeconds:
                next.realSeconds = std::min(next.realSeconds, std::max(0.0, p.resumeAt - Time::unscaledTime()));
                break;
            default: return {0, 0};  // a frame, the frame's end or a condition: looked at every frame
        }
    }
    // Overdue calls give 0, not a negative time.
    for (const auto& inv : table.invokes)
        if (!inv->dead) next.gameSeconds = std::min(next.gameSeconds, std::max(0.0, inv->nextAt - Time::time()));
    return next;
}

int RunningRoutineCount() {
    RoutineTable& table = Table();
    return static_cast<int>(std::count_if(table.entries.begin(), table.entries.end(), [](auto& e) { return !e->dead; }));
}

}  // namespace detail
}  // namespace eng
