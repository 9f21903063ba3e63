// The transport to the Android activity: host calls through JNI on the game's main thread, host messages
// taken from the queue that GameBridge.sendMessage fills from any Java thread.
#include "host/host_protocol.h"
#include "platform/log_text.h"
#include "platform/android/android_host.h"
#include "platform/android/java_text.h"
#include "platform/android/jni_library.h"
#include "platform/android/jni_signature.h"
#include "platform/android/jni_support.h"
#include "platform/log.h"

#include <jni.h>

#include <algorithm>
#include <limits>
#include <map>
#include <thread>
#include <type_traits>

namespace android_host {
namespace {

// Carries the game's calls to Java objects and hands over the messages Java sent, all on the one
// thread that made the transport. A caller first reads an object from a static field and gets a
// number for it, then names that number in Call, which checks method and arguments, converts them
// and returns the Java result or the exception's text. The numbers index a table owned by the
// transport, while the VM pointer, class loader and message queue are shared with the library's
// load and unload code.
bool OnMainThreadOf(std::thread::id main) { return std::this_thread::get_id() == main; }

// Whether the transport attached the game's main thread to the VM itself, and so detaches it at the end.
enum class MainThread { AttachedBefore, AttachedByTransport };

class AndroidHost final : public eng::HostTransport {
public:
    // Must run on the thread that env belongs to, because a JNIEnv is valid only there; that
    // thread is recorded as the main one.
    AndroidHost(JNIEnv* env, MainThread thread) : env_(env), thread_(thread), main_(std::this_thread::get_id()) {}

    ~AndroidHost() override {
        JavaVM* vm = Lib().vm.load();
        // Once the library is unloaded the VM has dropped every reference of it.
        if (!vm || !OnMainThreadOf(main_)) return;
        // The references go before the detach, since env_ cannot be used once the thread is
        // detached.
        for (const Entry& e : objects_) env_->DeleteGlobalRef(e.object);
        // A thread that was attached before the transport existed stays attached, because its
        // owner still relies on that.
        if (thread_ == MainThread::AttachedByTransport) vm->DetachCurrentThread();
    }

    eng::HostPlatform platform() const override { return eng::HostPlatform::Android; }

    // Reads the field anew on each call, so a rebuilt activity gets a new handle while handles
    // given out earlier keep their objects. Failures go through TakeException, which leaves no
    // exception pending for the next JNI call.
    std::optional<eng::HostObject> ReadStaticField(const std::string& className, const std::string& field,
                                                   std::string& error) override {
        JNIEnv* env = Env(error);
        if (!env) return std::nullopt;
        // Both names reach the VM as modified UTF-8, which equals the plain text for the ASCII
        // letters, digits, _ and $ accepted here. Dots pass in the class name only.
        if (!IsJavaName(className, JavaName::Class) || !IsJavaName(field, JavaName::Member)) {
            error = "not a Java class and field name: " + PrintableForLog(className) + "." + PrintableForLog(field);
            return std::nullopt;
        }
        LocalFrame frame(env, 8);
        if (!frame.ok()) {
            error = TakeException(env);
            return std::nullopt;
        }
        jclass type = LoadClass(env, className);
        if (!type) {
            error = TakeException(env);
            return std::nullopt;
        }
        // JNI matches the declared type exactly: a field declared as a subclass of Activity is not
        // found, even when it holds an activity.
        jfieldID id = env->GetStaticFieldID(type, field.c_str(), kActivityFieldType);
        if (!id) {
            error = TakeException(env) + " (a static field of type android.app.Activity)";
            return std::nullopt;
        }
        jobject value = env->GetStaticObjectField(type, id);
        if (env->ExceptionCheck()) {
            error = TakeException(env);
            return std::nullopt;
        }
        if (!value) {
            error = className + "." + field + " is null";
            return std::nullopt;
        }
        return Keep(env, value, error);
    }

    // Everything that can be refused without the VM is checked first. The method must be one
    // FindHostMethod knows, because its entry decides whether a string or nothing is expected
    // back.
    eng::HostReply Call(eng::HostObject target, const std::string& method, const eng::HostArgs& args) override {
        std::string error;
        JNIEnv* env = Env(error);
        if (!env) return eng::HostReply::Failure(error);
        // Handles count from 1: with two objects kept, 1 and 2 pass while 0 and 3 are refused.
        if (target == 0 || target > objects_.size()) return eng::HostReply::Failure("no such host object");
        const HostMethodSignature* known = FindHostMethod(method);
        if (!known) return eng::HostReply::Failure("not a host method: " + PrintableForLog(method));
        const std::string signature = JniSignature(args, known->result);

        // Strings are checked before anything reaches the VM.
        std::vector<std::u16string> strings;
        // Converted strings are stored without gaps: for int, string, bool, string the vector
        // holds two entries, which ToJava later takes in the same order.
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (const auto* text = std::get_if<std::string>(&args[i])) {
                std::optional<std::u16string> units = Utf16FromUtf8(*text);
                if (!units) return eng::HostReply::Failure("argument " + std::to_string(i + 1) + " is not UTF-8 text");
                strings.push_back(std::move(*units));
            } else if (const auto* array = std::get_if<std::vector<std::int64_t>>(&args[i])) {
                // Java array lengths are signed 32-bit, so a longer vector would not survive the
                // cast to jsize in ToJava.
                if (array->size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max()))
                    return eng::HostReply::Failure("argument " + std::to_string(i + 1) + " is too long");
            }
        }

        LocalFrame frame(env, args.size() + 8);
        if (!frame.ok()) return eng::HostReply::Failure(TakeException(env));
        Entry& entry = objects_[target - 1];
        jmethodID id = MethodOf(env, entry, method, signature);
        // A method whose parameter or return types differ from the signature ends here too, so the
        // signature is part of the message.
        if (!id) return eng::HostReply::Failure(TakeException(env) + " (called as " + method + signature + ")");

        // Strings and arrays in here are local references, so the frame above has to stay open
        // until the call has returned.
        std::vector<jvalue> values(args.size());
        std::size_t nextString = 0;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (!ToJava(env, args[i], strings, nextString, values[i])) return eng::HostReply::Failure(TakeException(env));
        }
        if (known->result == HostResult::String) {
            jobject result = env->CallObjectMethodA(entry.object, id, values.data());
            // Checked before the result is looked at, since a call that threw has no meaningful
            // result.
            if (env->ExceptionCheck()) return eng::HostReply::Failure(TakeException(env));
            // A null string from Java becomes Nothing, which keeps it apart from an empty string,
            // returned as Text.
            if (!result) return eng::HostReply::Nothing();
            return eng::HostReply::Text(ReadString(env, static_cast<jstring>(result)));
        }
        env->CallVoidMethodA(entry.object, id, values.data());
        if (env->ExceptionCheck()) return eng::HostReply::Failure(TakeException(env));
        return eng::HostReply::Nothing();
    }

    // Makes no JNI call: the texts were copied when Java sent them, so waiting messages can be
    // taken even after the library is unloaded. Off the main thread it returns nothing and leaves
    // the queue as it was.
    std::vector<eng::HostMessage> TakeMessages() override {
        if (!OnMainThreadOf(main_)) return {};
        HostMessageQueue::Taken taken = Queue().Take();
        if (taken.dropped)
            eng::Log::Warning("[AndroidHost] " + std::to_string(taken.dropped) + " host messages were dropped: at most " +
                              std::to_string(HostMessageQueue::kCapacity) + " wait between two takes");
        return std::move(taken.messages);
    }

private:
    // Method IDs stay valid while their class is loaded, and the global reference to the object
    // keeps it loaded, so caching them beside it is sound.
    struct Entry {
        jobject object;                              // global reference
        std::map<std::string, jmethodID> methods;    // by name and signature
    };

    // The thread's environment; none off the main thread or once the library is unloaded.
    JNIEnv* Env(std::string& error) const {
        if (!OnMainThreadOf(main_)) {
            error = "host calls are made on the game's main thread only";
            return nullptr;
        }
        if (!Lib().vm.load()) {
            error = "the game library has been unloaded from the Java VM";
            return nullptr;
        }
        return env_;
    }

    // A class by its dotted name, through the class loader of the game's Java classes: the VM's FindClass
    // on a thread the game attached itself only sees the VM's own classes. A local reference, or null with
    // an exception pending.
    static jclass LoadClass(JNIEnv* env, const std::string& dottedName) {
        Library& lib = Lib();
        if (!lib.loader) {
            std::string slashed = dottedName;
            // FindClass wants slashes where loadClass wants dots, so "a.b.C" becomes "a/b/C" on
            // this path only.
            std::replace(slashed.begin(), slashed.end(), '.', '/');
            return env->FindClass(slashed.c_str());
        }
        jstring name = env->NewStringUTF(dottedName.c_str());  // checked to be ASCII
        if (!name) return nullptr;
        jobject type = env->CallObjectMethod(lib.loader, lib.loadClass, name);
        if (env->ExceptionCheck()) return nullptr;
        return static_cast<jclass>(type);
    }

    // The handle of a host object, the same one each time the same object is read.
    std::optional<eng::HostObject> Keep(JNIEnv* env, jobject value, std::string& error) {
        // Two references to one object can have different values, so the VM has to compare them;
        // comparing the pointers would store duplicates.
        for (std::size_t i = 0; i < objects_.size(); ++i)
            if (env->IsSameObject(objects_[i].object, value)) return i + 1;
        if (objects_.size() >= kMaxObjects) {
            error = "the transport already keeps " + std::to_string(kMaxObjects) + " host objects";
            return std::nullopt;
        }
        // The value is a local reference that ends with the caller's frame; the global one lasts
        // until the destructor.
        jobject global = env->NewGlobalRef(value);
        if (!global) {
            error = env->ExceptionCheck() ? TakeException(env) : "the VM refused a global reference";
            return std::nullopt;
        }
        // Entries are only ever appended, so a handle never changes its meaning: the third object
        // kept gets 3 and sits at index 2.
        objects_.push_back({global, {}});
        return objects_.size();
    }

    // Looks the method up on the object's actual class and returns null with the exception still
    // pending when there is none; the caller turns that into text.
    static jmethodID MethodOf(JNIEnv* env, Entry& entry, const std::string& name, const std::string& signature) {
        // The signature is part of the key so that overloads of one name are cached separately.
        const std::string key = name + signature;
        if (auto it = entry.methods.find(key); it != entry.methods.end()) return it->second;
        jclass type = env->GetObjectClass(entry.object);
        jmethodID id = env->GetMethodID(type, name.c_str(), signature.c_str());
        if (id) entry.methods.emplace(key, id);
        return id;
    }

    // One argument as a JNI value; false with an exception pending when the VM cannot make it.
    static bool ToJava(JNIEnv* env, const eng::HostValue& value, const std::vector<std::u16string>& strings,
                       std::size_t& nextString, jvalue& out) {
        return std::visit(
            [&](const auto& v) -> bool {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) {
                    out.z = v ? JNI_TRUE : JNI_FALSE;
                } else if constexpr (std::is_same_v<T, int>) {
                    out.i = v;
                } else if constexpr (std::is_same_v<T, float>) {
                    out.f = v;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    // The index moves for string arguments only, matching the order in which Call
                    // collected them.
                    out.l = NewJavaString(env, strings[nextString++]);
                    return out.l != nullptr;
                } else {
                    // What remains is the array of 64-bit integers, copied because jlong need not
                    // be the same C++ type as std::int64_t. An empty vector becomes an empty Java
                    // array, not null.
                    const std::vector<jlong> longs(v.begin(), v.end());
                    jlongArray array = env->NewLongArray(static_cast<jsize>(longs.size()));
                    if (!array) return false;
                    env->SetLongArrayRegion(array, 0, static_cast<jsize>(longs.size()), longs.data());
                    out.l = array;
                }
                return true;
            },
            value);
    }

    JNIEnv* env_;
    MainThread thread_;
    std::thread::id main_;
    // Handle n is the element at n - 1.
    std::vector<Entry> objects_;
};

}  // namespace

// Holds the library's lock throughout, so loading or unloading cannot change the VM pointer
// between reading it and attaching the thread.
std::unique_ptr<eng::HostTransport> MakeAndroidHost(std::string& error) {
    Library& lib = Lib();
    std::lock_guard lock(lib.mutex);
    JavaVM* vm = lib.vm.load();
    if (!vm) {
        error = lib.loadError.empty() ? "the game library was not loaded by a Java VM" : lib.loadError;
        return nullptr;
    }
    JNIEnv* env = nullptr;
    // Tells apart a thread already attached, one that still has to be attached, and a VM without
    // the requested JNI version.
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    MainThread thread = MainThread::AttachedBefore;
    if (got == JNI_EDETACHED) {
        JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("coral main"), nullptr};
#ifdef __ANDROID__
        // Android's jni.h declares this parameter as JNIEnv**, other JDK headers as void**, hence
        // the two forms.
        const jint status = vm->AttachCurrentThread(&env, &args);
#else
        const jint status = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args);
#endif
        if (status != JNI_OK) {
            error = "the game's main thread cannot be attached to the Java VM";
            return nullptr;
        }
        thread = MainThread::AttachedByTransport;
    } else if (got != JNI_OK) {
        error = "the Java VM does not offer JNI 1.6";
        return nullptr;
    }
    return std::make_unique<AndroidHost>(env, thread);
}

}  // namespace android_host
