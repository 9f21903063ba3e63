#pragma once
// The manager singleton base: one registered instance per manager type, reached through Instance().
#include "platform/log.h"
#include "platform/scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace detail {
inline std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}
}  // namespace detail

template <class T>
class SingletonComponent : public eng::Component {
public:
    // The registered instance; with none registered, the first live object of the type is found and
    // registered. None (with a warning) when the scene has no such object.
    static T* Instance() {
        if (T* t = instance_.get()) return t;
        T* found = eng::Scene::Current().FindFirst<T>();
        if (!found) {
            eng::Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                              detail::ReadableTypeName(typeid(T)) + ".");
            return nullptr;
        }
        instance_ = eng::Ref<T>(found);
        return found;
    }
    static bool Exists() { return static_cast<bool>(instance_); }

    // Registers this object; refuses (with a warning) when another live instance is registered.
    bool SetInstance() {
        T* current = instance_.get();
        if (current && current != this) {
            eng::Log::Warning("[SingletonComponent] Instance already set for type " +
                              detail::ReadableTypeName(typeid(T)));
            return false;
        }
        instance_ = eng::Ref<T>(static_cast<T*>(this));
        return true;
    }

    void Awake() override { SetInstance(); }

    std::shared_ptr<eng::Component> Clone() const override {
        return std::make_shared<T>(static_cast<const T&>(*this));
    }

private:
    static inline eng::Ref<T> instance_;
};
