#pragma once
// Scene objects and components.
//
// The scene is a tree of GameObjects, each with a transform and a list of Components. Components receive
// the lifecycle calls in this order: Awake (creation, once, when the object is first active), OnEnable,
// Start (once, before the first Update), then every frame FixedUpdate (per fixed step), Update, LateUpdate;
// OnDisable when the component or its object stops being active; OnDestroy when it is destroyed.
//
// Ownership: the scene owns every object; a parent owns its children; an object owns its components.
// Anything that may be destroyed while someone remembers it is remembered through Ref<T>, a weak handle
// that reads as none once its object is gone. Destroyed objects are detached at once but their memory is
// kept until the end of the frame, so a raw pointer on the stack of the running frame stays safe.
#include "platform/math.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;
class Component;
class Scene;
class Routine;

// Base of everything that can be destroyed while handles to it are still held.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class GameObject;
    friend class Scene;
    bool destroyed_ = false;
};

// A weak handle to a GameObject or a Component. The scene lives on one thread, so a handle whose owner is
// still held can hand out its pointer without taking a share of it: reading one costs a load, not a lock.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (!p) return;
        owner_ = p->weak_from_this();
        if (!owner_.expired()) raw_ = p;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The object, or none once it is destroyed.
    T* get() const {
        if (!raw_ || owner_.expired() || raw_->IsDestroyed()) return nullptr;
        return raw_;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        owner_.reset();
        raw_ = nullptr;
    }

private:
    std::weak_ptr<Object> owner_;  // the object's own share, to tell whether it still exists
    T* raw_ = nullptr;
};

// Maps the objects and components of a template tree to those of its copy during Instantiate.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    Object* Find(const Object* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }
    // A handle into the copied tree is pointed at the copy; a handle to outside the tree stays.
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (T* p = ref.get()) {
            if (Object* to = Find(p)) ref = Ref<T>(dynamic_cast<T*>(to));
        }
    }
    template <class T>
    void Remap(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs) Remap(r);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

using RoutineId = std::uint64_t;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Timed routines run on this component and stop when its object is deactivated or destroyed.
    // The routine runs at once up to its first wait. Starting one on an inactive object does nothing
    // (and logs a warning), returning 0.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Named delayed and repeating calls. They survive deactivation (not destruction) of the object.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    template <class T>
    T* GetComponent() const;

    // Copying for Instantiate. ComponentOf<T> supplies Clone; OnCloned remaps handles into the copied tree.
    virtual std::shared_ptr<Component> Clone() const = 0;
    virtual void OnCloned(const CloneMap&) {}

    // The per-frame calls the concrete class has its own version of; the scene makes only those, so that
    // the many components without them cost nothing per frame. ComponentOf<T> works it out.
    enum FrameCalls : std::uint8_t { kFixedUpdateCall = 1, kUpdateCall = 2, kLateUpdateCall = 4, kEveryFrameCall = 7 };
    virtual std::uint8_t OwnFrameCalls() const { return kEveryFrameCall; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool registered_ = false;  // in the scene's frame lists; they drop it at the end of the frame once not
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

// Components derive from ComponentOf<Self> (or ComponentOf<Self, SomeBase>) to be copyable by Instantiate.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    std::uint8_t OwnFrameCalls() const override {
        // A class derived from Derived without a ComponentOf of its own may have versions of its own.
        if (typeid(*this) != typeid(Derived)) return Component::kEveryFrameCall;
        using Plain = void (Component::*)();
        return (std::is_same_v<decltype(&Derived::FixedUpdate), Plain> ? 0 : Component::kFixedUpdateCall) |
               (std::is_same_v<decltype(&Derived::Update), Plain> ? 0 : Component::kUpdateCall) |
               (std::is_same_v<decltype(&Derived::LateUpdate), Plain> ? 0 : Component::kLateUpdateCall);
    }
};

enum class WorldPositionStays { No, Yes };
enum class IncludeInactive { No, Yes };

class GameObject final : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    GameObject* FindChild(std::string_view path) const;
    void SetParent(GameObject* parent, WorldPositionStays keep = WorldPositionStays::Yes);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsDescendantOf(const GameObject* other) const;

    // Transform. Positions are in world units (y up); rotation is about the screen axis in degrees. Setting
    // the value an object already has changes nothing, so it does not count as a move (see TransformMoves).
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        Moved();
    }
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) {
        if (SameBits(degrees, localRotationZ_)) return;
        localRotationZ_ = degrees;
        Moved();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        Moved();
    }
    void SetLocalScale(float s) { SetLocalScale(Vec3{s, s, s}); }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    // The world scale, the product of the scales up the chain (exact without rotation).
    Vec3 lossyScale() const;
    Affine2 LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    // Counts the moves of every object of the run (a local transform set to a new value, a new parent): a
    // frame after which it is the same moved nothing, so whatever is drawn from transforms is as it was.
    static std::uint64_t TransformMoves() { return transformMoves_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // The first live component of type T. The answer for each type asked is remembered until a component
    // is added to or destroyed on this object, so hot paths may ask every frame.
    template <class T>
    T* GetComponent() const {
        const void* key = &TypeKey<T>::id;
        for (const FoundComponent& f : foundComponents_)
            if (f.type == key) return static_cast<T*>(f.component);
        T* found = nullptr;
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if ((found = dynamic_cast<T*>(c.get()))) break;
        foundComponents_.push_back({key, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(IncludeInactive inactive = IncludeInactive::No) const {
        if (inactive == IncludeInactive::No && !activeInHierarchy()) return nullptr;
        return FindBelow<T>(inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(IncludeInactive inactive = IncludeInactive::No) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, inactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    template <class T>
    struct TypeKey {
        static constexpr char id = 0;
    };
    struct FoundComponent {
        const void* type;
        void* component;  // the T* of that type, or none
    };
    // Every live component of type T, in order; objects without one (most) are passed over at once.
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        if (!GetComponent<T>()) return;
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, IncludeInactive inactive) const {
        if (inactive == IncludeInactive::No && !activeInHierarchy()) return;
        CollectBelow(out, inactive);
    }
    // The walks below an object already known to count (active in the hierarchy when asked so): a child
    // then counts by its own flags alone.
    bool CountsUnderCountingParent(IncludeInactive inactive) const {
        return inactive == IncludeInactive::Yes || (activeSelf_ && !IsDestroyed());
    }
    template <class T>
    T* FindBelow(IncludeInactive inactive) const {
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (ch->CountsUnderCountingParent(inactive))
                if (T* t = ch->FindBelow<T>(inactive)) return t;
        return nullptr;
    }
    template <class T>
    void CollectBelow(std::vector<T*>& out, IncludeInactive inactive) const {
        AppendComponents(out);
        for (auto& ch : children_)
            if (ch->CountsUnderCountingParent(inactive)) ch->CollectBelow(out, inactive);
    }
    void Attach(std::shared_ptr<Component> c);
    void ForgetFoundComponents() { foundComponents_.clear(); }
    // Marks this object's world transform, and those of everything under it, to be worked out again.
    // A dirty object's children are dirty too, so the walk stops at the first one already marked.
    void MarkWorldDirty();
    void Moved() {
        ++transformMoves_;
        MarkWorldDirty();
    }
    // Bit for bit, so that a change between 0 and -0 or to another NaN still counts.
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    static inline std::uint64_t transformMoves_ = 0;

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0;
    Vec3 localScale_ = Vec3::One();
    mutable std::vector<FoundComponent> foundComponents_;
    // The world transform as last worked out; valid while not dirty.
    mutable Affine2 world_{};
    mutable bool worldDirty_ = true;
    // The turn of the last rotation the local transform was built for, so an unturned or steady object
    // needs no sine and cosine when it moves.
    mutable float trigDegrees_ = 0, cos_ = 1, sin_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

// The one scene. Frame order (Tick): posted messages, Start of new components, fixed steps, Update,
// timed routines and named calls, tweens, LateUpdate, end-of-frame routines, deferred destruction.
class Scene {
public:
    static Scene& Current();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // A copy of the template's tree (objects, transforms, active flags and components) under parent.
    GameObject* Instantiate(const GameObject* templ, GameObject* parent = nullptr,
                            WorldPositionStays keep = WorldPositionStays::No);
    // Deferred: the object is destroyed at the end of this frame (or after delaySeconds of game time).
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    // At once: detached, OnDisable/OnDestroy called, handles read as none.
    void DestroyImmediate(GameObject* object);

    // The first live component of type T on an active object, in tree order.
    template <class T>
    T* FindFirst() const {
        for (auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>(IncludeInactive::No)) return t;
        return nullptr;
    }
    template <class T>
    T* FindFirstIncludingInactive() const {
        for (auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>(IncludeInactive::Yes)) return t;
        return nullptr;
    }
    // First object with this name anywhere (active or not), or none.
    GameObject* Find(std::string_view name) const;
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* GetRoot(int i) const { return roots_[static_cast<std::size_t>(i)].get(); }

    // Counts changes to what is in the scene and what is active in it (objects created, destroyed, moved in
    // the tree, (de)activated; components added, enabled, disabled, destroyed). Lookups that walk the tree
    // keep their answer while it stays the same.
    std::uint64_t structureVersion() const { return structureVersion_; }
    void TouchStructure() { ++structureVersion_; }

    // Runs a call at the start of the next frame (host messages, backend events).
    void Post(std::function<void()> call);

    // Seconds of game time until the scene's own work of a later frame is due: 0 when the next frame has some
    // (a posted call, a component to start), the time to the next delayed destruction, else infinity.
    double GameSecondsUntilOwnWork() const;

    // One frame of dtSeconds of real time (scaled by the time scale for game time). The hooks let the frame
    // loop route input to the interface before Update and lay it out before the end of the frame.
    struct FrameHooks {
        std::function<void()> beforeUpdate;
        std::function<void()> beforeEndOfFrame;
    };
    void Tick(float dtSeconds, const FrameHooks& hooks = {});

    // Destroys everything and resets game time, routines, named calls, tweens and all the scene keeps.
    // DestroySteps::Skip lets the objects go without OnDisable and OnDestroy, as a killed process would: what
    // the scene keeps for itself starts afresh either way. For tests and shutdown.
    enum class DestroySteps { Run, Skip };
    void Clear(DestroySteps steps = DestroySteps::Run);

    // State the scene keeps for the engine and for kinds of components (the routine and tween tables, the
    // count of open overlays): made on first use and dropped by Clear, so nothing of one scene outlives it.
    template <class T>
    T& Kept() {
        static const std::size_t slot = NextKeptSlot();
        if (slot >= kept_.size()) kept_.resize(slot + 1);
        if (!kept_[slot]) kept_[slot] = std::make_shared<T>();
        return *static_cast<T*>(kept_[slot].get());
    }

    // Engine internals.
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    // Every change of whether a component's OnEnable has run (and its OnDisable not since) goes through here.
    void NoteEnableCall(Component* c, bool called);
    void AddRoot(std::shared_ptr<GameObject> g);
    std::shared_ptr<GameObject> DetachRoot(GameObject* g);
    void PropagateActivation(GameObject* g, bool nowActive);
    void CloneInto(const GameObject* from, GameObject* to, CloneMap& map, std::vector<Component*>& made);

private:
    void DestroyComponentNow(Component* c);
    void DestroyTree(GameObject* g);
    template <class F>
    static void ForEachLive(const std::vector<Component*>& list, F&& f);
    Scene() = default;
    void RunStarts();
    void FlushDestroys();
    void DropLeftComponents();
    static std::size_t NextKeptSlot();
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::shared_ptr<void>> kept_;
    // Components in the order they joined: those still to start, and those with their own FixedUpdate,
    // Update or LateUpdate. A destroyed component stays in them, passed over, until the end of the frame.
    std::vector<Component*> unstarted_, fixedUpdates_, updates_, lateUpdates_;
    bool componentsLeft_ = false;
    int readyToStart_ = 0;  // components in unstarted_ whose OnEnable has run: the start walk has work
    bool startedSome_ = false;
    std::vector<std::function<void()>> posted_;
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double atTime;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::shared_ptr<Object>> graveyard_;
    double fixedAccumulator_ = 0;
    std::uint64_t structureVersion_ = 1;
};

// Shorthands for the one scene.
inline GameObject* CreateObject(std::string name, GameObject* parent = nullptr) {
    return Scene::Current().CreateObject(std::move(name), parent);
}
inline GameObject* Instantiate(const GameObject* templ, GameObject* parent = nullptr,
                               WorldPositionStays keep = WorldPositionStays::No) {
    return Scene::Current().Instantiate(templ, parent, keep);
}
inline void Destroy(GameObject* object, float delaySeconds = 0) { Scene::Current().Destroy(object, delaySeconds); }
inline void DestroyImmediate(GameObject* object) { Scene::Current().DestroyImmediate(object); }

}  // namespace eng
