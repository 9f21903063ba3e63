/*
 * Keeps the tree of objects and their components and moves it on one frame per Tick. Components
 * are registered into per-callback lists, which Tick walks in a fixed order: posted calls, starts,
 * fixed steps, updates, named calls, routines, tweens, late updates, then the end-of-frame work.
 * Callbacks may change the tree at almost any point, so walks use copies or a size taken
 * beforehand, and conditions are tested again after user code has run. Destroyed objects and
 * components are held in a graveyard until the lists have dropped their raw pointers. Changes of
 * structure go through TouchStructure, which lets cached queries such as the collider list know
 * when to gather again.
 */
#include "platform/scene.h"

#include "platform/compat.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/routine_scheduler.h"
#include "platform/time.h"
#include "platform/tween.h"

#include <algorithm>
#include <limits>
#include <bit>
#include <cstdint>

namespace eng {

// ---- Component ----

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Scene::Current().TouchStructure();
    // On an inactive object only the flag changes; PropagateActivation reads it when the object
    // becomes active.
    if (!owner_ || IsDestroyed() || !owner_->activeInHierarchy()) return;
    // enabledCalled_ records that OnEnable has run without its OnDisable, which keeps the two
    // callbacks in pairs.
    if (enabled && !enabledCalled_) {
        // Noted before the callback, so a component that disables itself inside OnEnable still
        // gets its OnDisable.
        Scene::Current().NoteEnableCall(this, true);
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        Scene::Current().NoteEnableCall(this, false);
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return !IsDestroyed() && enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) { return detail::StartRoutineOn(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { detail::StopRoutine(this, id); }
void Component::StopAllRoutines() { detail::StopRoutinesOf(this); }
bool Component::IsRoutineRunning(RoutineId id) const { return detail::IsRoutineRunning(this, id); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
    detail::AddInvoke(this, name, delaySeconds, -1, std::move(call));
}
void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
    if (repeatSeconds <= 0) {
        Log::Warning("InvokeRepeating needs a positive repeat time; the call runs once.");
        // AddInvoke takes a repeat that is not positive as a single call.
        repeatSeconds = -1;
    }
    detail::AddInvoke(this, name, delaySeconds, repeatSeconds, std::move(call));
}
void Component::CancelInvoke(const std::string& name) { detail::CancelInvoke(this, &name); }
bool Component::IsInvoking(const std::string& name) const { return detail::IsInvoking(this, name); }

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // One inactive or destroyed ancestor is enough to make the whole branch below it inactive.
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_ || g->IsDestroyed()) return false;
    return true;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// Each part of the path is looked up among direct children only, so "A/B" finds A here and then B
// under that A. The first match is taken with no return to a later sibling of the same name.
// Inactive children are found too, and an empty path gives null.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (!c->IsDestroyed() && c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

// The search begins at the parent, so an object does not count as its own descendant.
bool GameObject::IsDescendantOf(const GameObject* other) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == other) return true;
    return false;
}

void GameObject::MarkWorldDirty() {
    // A dirty object has only dirty descendants, because LocalToWorld refreshes the parents before
    // it clears an object's own flag. The walk can therefore stop here.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& ch : children_) ch->MarkWorldDirty();
}

Affine2 GameObject::LocalToWorld() const {
    if (!worldDirty_) return world_;
    // The sine and cosine are worked out again only when the angle changes, so plain moves and
    // scalings skip them. Comparing bits keeps 0 and -0 apart and lets a NaN match itself.
    if (BitCast<std::uint32_t>(localRotationZ_) != BitCast<std::uint32_t>(trigDegrees_)) {
        // The same sums as Affine2::TRS, kept for the next move at this turn.
        const Affine2 turn = Affine2::TRS({}, localRotationZ_, {1, 1});
        trigDegrees_ = localRotationZ_;
        cos_ = turn.a;
        sin_ = turn.b;
    }
    // The x scale multiplies the first axis and the y scale the second. With cos_ 0, sin_ 1 and
    // scale (2, 3) the four terms are 0, 2, -3, 0.
    const Affine2 local{cos_ * localScale_.x, sin_ * localScale_.x, -sin_ * localScale_.y, cos_ * localScale_.y,
                        localPosition_.x, localPosition_.y};
    // The recursion brings each dirty ancestor up to date on the way, so they are clean too when
    // this returns.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
    return world_;
}

Vec3 GameObject::position() const {
    // Depth is a plain sum that parent scale and rotation do not touch: a child at z -0.5 under a
    // root at z 2 lies at 1.5.
    float z = localPosition_.z;
    for (const GameObject* g = parent_; g; g = g->parent_) z += g->localPosition_.z;
    Vec2 p = parent_ ? parent_->LocalToWorld().Apply(localPosition_.xy()) : localPosition_.xy();
    return {p, z};
}

void GameObject::SetPosition(Vec3 world) {
    float parentZ = 0;
    for (const GameObject* g = parent_; g; g = g->parent_) parentZ += g->localPosition_.z;
    // The reverse of position(): the parent's inverse transform gives the local x and y, and the
    // parents' summed depth is taken off z.
    Vec2 local = parent_ ? parent_->LocalToWorld().Inverse().Apply(world.xy()) : world.xy();
    SetLocalPosition({local, world.z - parentZ});
}

float GameObject::rotationZ() const {
    // Local angles are added up and not wrapped, so 300 under 100 gives 400.
    float r = 0;
    for (const GameObject* g = this; g; g = g->parent_) r += g->localRotationZ_;
    return r;
}

void GameObject::SetRotationZ(float worldDegrees) {
    SetLocalRotationZ(worldDegrees - (parent_ ? parent_->rotationZ() : 0.f));
}

// Multiplies the scales axis by axis up the tree and leaves rotation out, so under a turned and
// unevenly scaled parent it is only an approximation.
Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* g = parent_; g; g = g->parent_) s = {s.x * g->localScale_.x, s.y * g->localScale_.y, s.z * g->localScale_.z};
    return s;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<std::shared_ptr<GameObject>>{};
    // Roots report 0 whatever their place in the root list.
    if (!parent_) return 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // Holds a share of ownership, as erasing the list's pointer could otherwise free this object.
    auto self = *it;
    list.erase(it);
    Scene::Current().TouchStructure();
    // The index counts places after the object has been taken out: moving A to 1 in A, B, C leaves
    // B, C and then gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, self);
}

// The clamp in SetSiblingIndex turns this large index into the end of the list. A root is left
// where it is.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void GameObject::Attach(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    ForgetFoundComponents();
    Scene::Current().RegisterComponent(raw);
    Scene::Current().TouchStructure();
    // On an inactive object Awake is put off until PropagateActivation first reaches the
    // component.
    if (IsDestroyed() || !activeInHierarchy()) return;
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have destroyed, disabled or deactivated the component, or already caused its
    // OnEnable, so all of it is tested again.
    if (!raw->IsDestroyed() && raw->enabled_ && !raw->enabledCalled_ && activeInHierarchy()) {
        Scene::Current().NoteEnableCall(raw, true);
        raw->OnEnable();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    Scene::Current().TouchStructure();
    bool now = activeInHierarchy();
    // Under an inactive parent the flag changes but the effective state does not, so no callbacks
    // run.
    if (was != now) Scene::Current().PropagateActivation(this, now);
}

void GameObject::SetParent(GameObject* parent, WorldPositionStays keep) {
    if (IsDestroyed() || parent == parent_) return;
    // A cycle would make the walks up the parents endless.
    if (parent == this || (parent && parent->IsDescendantOf(this))) {
        Log::Error("An object cannot be put under itself or one of its children.");
        return;
    }
    // World values have to be read before the move, while the old parents still apply.
    Vec3 worldPos = position();
    float worldRot = rotationZ();
    Vec3 worldScale = lossyScale();
    bool was = activeInHierarchy();

    // Keeps the object alive between leaving the old list and joining the new one.
    std::shared_ptr<GameObject> self;
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        self = *it;
        list.erase(it);
    } else {
        self = Scene::Current().DetachRoot(this);
    }
    parent_ = parent;
    if (parent) parent->children_.push_back(self);
    else Scene::Current().AddRoot(self);
    Scene::Current().TouchStructure();
    Moved();

    if (keep == WorldPositionStays::Yes) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
        // A world scale of 4 under a parent scale of 2 becomes a local 2. Under a parent scale of
        // 0 no local value can restore it, so the world value is used as it is.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale(Vec3{safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    // Moving between an active and an inactive branch counts as a change of activation, and
    // callbacks run only after the new placement is complete.
    bool now = activeInHierarchy();
    if (was != now) Scene::Current().PropagateActivation(this, now);
}

// ---- Scene ----

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

void Scene::PropagateActivation(GameObject* g, bool nowActive) {
    auto comps = g->components_;  // callbacks may change the lists; walk copies
    for (auto& c : comps) {
        if (c->IsDestroyed()) continue;
        if (nowActive) {
            // A callback may have switched the object off again; that change has made its own
            // walk, so this one stops.
            if (!g->activeInHierarchy()) return;
            // Awake runs once in a component's life, even if it is disabled, while OnEnable also
            // needs the enabled flag.
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (!c->IsDestroyed() && c->enabled_ && !c->enabledCalled_ && g->activeInHierarchy()) {
                NoteEnableCall(c.get(), true);
                c->OnEnable();
            }
        } else {
            if (c->enabledCalled_) {
                NoteEnableCall(c.get(), false);
                c->OnDisable();
            }
            // Routines are stopped for disabled components too, since they run without regard to
            // that flag.
            detail::StopRoutinesOf(c.get());
        }
    }
    auto children = g->children_;
    for (auto& ch : children) {
        // A child with its own flag off was inactive before and stays so. One that a callback
        // moved elsewhere had its activation handled by SetParent.
        if (ch->IsDestroyed() || ch->parent_ != g || !ch->activeSelf_) continue;
        if (nowActive && !g->activeInHierarchy()) return;
        PropagateActivation(ch.get(), nowActive);
    }
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    TouchStructure();
    auto g = std::make_shared<GameObject>(std::move(name));
    GameObject* raw = g.get();
    // A destroyed parent is treated like none, and the object becomes a root. The tree owns it;
    // the caller gets a bare pointer.
    if (parent && !parent->IsDestroyed()) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(g));
    } else {
        roots_.push_back(std::move(g));
    }
    return raw;
}

namespace {
std::shared_ptr<GameObject> CloneTree(const GameObject* from, CloneMap& map, std::vector<Component*>& made) {
    auto to = std::make_shared<GameObject>(from->name());
    to->SetTag(from->tag());
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotationZ(from->localRotationZ());
    to->SetLocalScale(from->localScale());
    // The map links each original to its copy, so that OnCloned can look up the counterparts of
    // things inside the template.
    map.Add(from, to.get());
    Scene::Current().CloneInto(from, to.get(), map, made);
    return to;
}
}  // namespace

void Scene::CloneInto(const GameObject* from, GameObject* to, CloneMap& map, std::vector<Component*>& made) {
    // Set directly rather than through SetActive, so no callbacks run while the copy is half
    // built.
    to->activeSelf_ = from->activeSelf_;
    for (auto& c : from->components_) {
        if (c->IsDestroyed()) continue;
        auto copy = c->Clone();
        copy->owner_ = to;
        map.Add(c.get(), copy.get());
        made.push_back(copy.get());
        to->components_.push_back(std::move(copy));
    }
    to->ForgetFoundComponents();
    for (auto& ch : from->children_) {
        if (ch->IsDestroyed()) continue;
        auto child = CloneTree(ch.get(), map, made);
        child->parent_ = to;
        to->children_.push_back(std::move(child));
    }
}

GameObject* Scene::Instantiate(const GameObject* templ, GameObject* parent, WorldPositionStays keep) {
    if (!templ || templ->IsDestroyed()) {
        Log::Error("Instantiate was given no template.");
        return nullptr;
    }
    TouchStructure();
    CloneMap map;
    std::vector<Component*> made;
    auto root = CloneTree(templ, map, made);
    GameObject* raw = root.get();
    // Runs once the whole tree is copied, so the map is complete, and before any copy is
    // registered or woken by this method.
    for (Component* c : made) c->OnCloned(map);
    for (Component* c : made) RegisterComponent(c);
    if (parent && !parent->IsDestroyed()) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(root));
    } else {
        roots_.push_back(std::move(root));
    }
    // The copy has only now got its parent, so transforms worked out without it must not be kept.
    raw->MarkWorldDirty();
    if (keep == WorldPositionStays::Yes) {
        // The copy keeps the template's world placement under its new parent.
        raw->SetPosition(templ->position());
        raw->SetRotationZ(templ->rotationZ());
    }
    // Awake and OnEnable of an active copy run before the caller gets it back; Start waits for
    // RunStarts.
    if (raw->activeInHierarchy()) PropagateActivation(raw, true);
    return raw;
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    // Nothing is destroyed yet: the object lives on until the first FlushDestroys at or after this
    // time. Asked at time 5 with a delay of 2, it goes in the first frame whose time reaches 7.
    // Negative delays count as 0.
    pendingDestroys_.push_back({Ref<GameObject>(object), {}, Time::time() + std::max(0.f, delaySeconds)});
}

void Scene::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    pendingDestroys_.push_back({{}, Ref<Component>(component), Time::time()});
}

void Scene::DestroyComponentNow(Component* c) {
    if (c->IsDestroyed()) return;
    TouchStructure();
    // OnDisable comes before OnDestroy, and only if OnEnable has run. Both see the component not
    // yet marked as destroyed.
    if (c->enabledCalled_) {
        NoteEnableCall(c, false);
        c->OnDisable();
    }
    detail::StopRoutinesOf(c);
    detail::CancelInvoke(c, nullptr);
    // A component that was never woken gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    if (c->owner_) c->owner_->ForgetFoundComponents();
    UnregisterComponent(c);
}

void Scene::DestroyTree(GameObject* g) {
    // Marked first, so during the callbacks the whole branch already reads as inactive and a
    // nested destroy of this object returns at once.
    g->destroyed_ = true;
    auto comps = g->components_;
    for (auto& c : comps) DestroyComponentNow(c.get());
    auto children = g->children_;
    for (auto& ch : children)
        if (!ch->IsDestroyed()) DestroyTree(ch.get());
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    TouchStructure();
    Tweens::Cancel(object);
    DestroyTree(object);
    std::shared_ptr<GameObject> self;
    if (object->parent_) {
        auto& list = object->parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
        if (it != list.end()) {
            self = *it;
            list.erase(it);
        }
    } else {
        self = DetachRoot(object);
    }
    // The frame lists may still hold raw pointers to its components, so the memory is kept until
    // they have been dropped.
    if (self) graveyard_.push_back(std::move(self));
}

// Searches depth first with its own stack. Roots and children are pushed in reverse so that they
// come off in tree order, and the first match wins. Inactive objects are found as well.
GameObject* Scene::Find(std::string_view name) const {
    std::vector<const GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        if (g->IsDestroyed()) continue;
        if (g->name() == name) return const_cast<GameObject*>(g);
        for (int i = g->childCount() - 1; i >= 0; --i) stack.push_back(g->GetChild(i));
    }
    return nullptr;
}

void Scene::Post(std::function<void()> call) { posted_.push_back(std::move(call)); }

// Returns 0 when a posted call or a Start is waiting, and infinity when nothing is. With destroys
// due at 7.5 and 9 it gives 0.5 at time 7.
double Scene::GameSecondsUntilOwnWork() const {
    if (!posted_.empty() || readyToStart_ > 0) return 0;
    double soonest = std::numeric_limits<double>::infinity();
    for (const PendingDestroy& p : pendingDestroys_) soonest = std::min(soonest, std::max(0.0, p.atTime - Time::time()));
    return soonest;
}

void Scene::RegisterComponent(Component* c) {
    if (!c || c->registered_) return;
    c->registered_ = true;
    unstarted_.push_back(c);
    // The bits decide which lists the component joins, so Tick does not visit it for callbacks it
    // does not report.
    const std::uint8_t calls = c->OwnFrameCalls();
    if (calls & Component::kFixedUpdateCall) fixedUpdates_.push_back(c);
    if (calls & Component::kUpdateCall) updates_.push_back(c);
    if (calls & Component::kLateUpdateCall) lateUpdates_.push_back(c);
}

void Scene::UnregisterComponent(Component* c) {
    // The lists let go of it at the end of the frame; until then its memory is kept with the destroyed.
    if (!c || !c->registered_) return;
    // It will never start now, so it must leave the count that RunStarts relies on.
    if (c->enabledCalled_ && !c->started_) --readyToStart_;
    c->registered_ = false;
    componentsLeft_ = true;
}

// Keeps readyToStart_ equal to the number of registered components that are enabled but not
// started. Calls that repeat the present state are ignored so the count does not drift.
void Scene::NoteEnableCall(Component* c, bool called) {
    if (c->enabledCalled_ == called) return;
    c->enabledCalled_ = called;
    if (c->registered_ && !c->started_) readyToStart_ += called ? 1 : -1;
}

void Scene::DropLeftComponents() {
    auto left = [](const Component* c) { return !c->registered_; };
    // Starting a component also makes its unstarted_ entry stale, so this list is swept even when
    // nothing was destroyed.
    if (startedSome_ || componentsLeft_)
        std::erase_if(unstarted_, [](const Component* c) { return !c->registered_ || c->started_; });
    startedSome_ = false;
    if (!componentsLeft_) return;
    std::erase_if(fixedUpdates_, left);
    std::erase_if(updates_, left);
    std::erase_if(lateUpdates_, left);
    componentsLeft_ = false;
}

void Scene::AddRoot(std::shared_ptr<GameObject> g) { roots_.push_back(std::move(g)); }

std::shared_ptr<GameObject> Scene::DetachRoot(GameObject* g) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == g; });
    if (it == roots_.end()) return nullptr;
    auto self = *it;
    roots_.erase(it);
    return self;
}

template <class F>
void Scene::ForEachLive(const std::vector<Component*>& list, F&& f) {
    // Components added during the walk join next frame; removed ones are skipped.
    const std::size_t n = list.size();
    // Goes by index because a callback may add components and make the vector move its storage.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->registered_ || !c->enabledCalled_ || c->IsDestroyed()) continue;
        f(c);
    }
}

void Scene::RunStarts() {
    if (readyToStart_ == 0) return;  // every component yet to start is off or on an inactive object
    ForEachLive(unstarted_, [this](Component* c) {
        if (!c->started_ && c->isActiveAndEnabled()) {
            // Set before Start runs, so a component that destroys or disables itself there is not
            // taken off the count twice.
            c->started_ = true;
            --readyToStart_;
            startedSome_ = true;
            c->Start();
        }
    });
}

void Scene::FlushDestroys() {
    if (pendingDestroys_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : pendingDestroys_) (p.atTime <= Time::time() ? due : later).push_back(p);
    // The queue is replaced before anything is destroyed, so a Destroy called from OnDestroy is
    // queued for the next flush and not lost.
    pendingDestroys_ = std::move(later);
    for (auto& p : due) {
        if (GameObject* g = p.object.get()) DestroyImmediate(g);
        if (Component* c = p.component.get()) {
            GameObject* owner = c->gameObject();
            DestroyComponentNow(c);
            if (owner) {
                auto& list = owner->components_;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& q) { return q.get() == c; });
                if (it != list.end()) {
                    // Takes a share before the erase, so the component outlives its place in the
                    // owner's list.
                    graveyard_.push_back(*it);
                    list.erase(it);
                }
            }
        }
    }
}

void Scene::Tick(float dtSeconds, const FrameHooks& hooks) {
    Time::BeginFrame(dtSeconds);

    // Moved out first, so a call posted by one of these waits for the next frame and cannot keep
    // this loop going.
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& call : posted) call();

    if (hooks.beforeUpdate) hooks.beforeUpdate();
    // Starts come before all updates, and the loops below test started_, so a component enabled
    // later in the frame gets no update before its Start.
    RunStarts();

    // Frame time is saved up and spent in whole steps. If the step were 0.02, a frame of 0.05
    // would run two and carry 0.01 over.
    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    while (fixedAccumulator_ >= Time::fixedDeltaTime() && steps < 8) {
        fixedAccumulator_ -= Time::fixedDeltaTime();
        ++steps;
        ForEachLive(fixedUpdates_, [](Component* c) {
            if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
        });
    }
    if (steps == 8) fixedAccumulator_ = 0;  // a long stall does not replay seconds of physics

    ForEachLive(updates_, [](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    });
    detail::RunInvokes();
    detail::ResumeRoutines(false);
    // Tweens move after updates and routines, so LateUpdate sees the positions they reached in
    // this frame.
    Tweens::Advance(Time::deltaTime());
    ForEachLive(lateUpdates_, [](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    });
    if (hooks.beforeEndOfFrame) hooks.beforeEndOfFrame();
    detail::ResumeRoutines(true);
    FlushDestroys();
    DropLeftComponents();  // before the destroyed are let go: the lists still point at them
    graveyard_.clear();
}

std::size_t Scene::NextKeptSlot() {
    // Not reset by Clear, so a slot number once given out keeps its meaning for the whole run.
    static std::size_t next = 0;
    return next++;
}

void Scene::Clear(DestroySteps steps) {
    if (steps == DestroySteps::Run) {
        // DestroyImmediate takes each root out of roots_, so the loop needs a copy.
        auto roots = roots_;
        for (auto& r : roots) DestroyImmediate(r.get());
    }
    // Without the destroy steps the objects are freed here, and every handle to them reads as none.
    roots_.clear();
    unstarted_.clear();
    fixedUpdates_.clear();
    updates_.clear();
    lateUpdates_.clear();
    componentsLeft_ = false;
    readyToStart_ = 0;
    startedSome_ = false;
    posted_.clear();
    pendingDestroys_.clear();
    // Routines and tweens of the old scene end with their tables. Moved out first: a routine's frame that
    // stops something as it is destroyed finds a fresh table, not the one being taken down.
    auto kept = std::move(kept_);
    kept_.clear();
    kept.clear();
    Time::Reset();
    fixedAccumulator_ = 0;
    graveyard_.clear();
    // Cached lists such as the one in Physics2D::OverlapPoint point to freed components now; the
    // changed version makes them gather again.
    TouchStructure();
}

}  // namespace eng
