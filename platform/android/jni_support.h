#pragma once
// Small helpers over JNI for the transport: local frames, strings in and out of the VM, exceptions.
#include <jni.h>

#include <cstddef>
#include <string>

namespace android_host {

// Local references made inside are released when it ends, so that a game calling the host every frame
// never fills the thread's local reference table.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, std::size_t capacity)
        : env_(env), ok_(env->PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {}
    ~LocalFrame() {
        if (ok_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool ok() const { return ok_; }

private:
    JNIEnv* env_;
    bool ok_;
};

// A Java string as UTF-8, at most kMaxTextBytes of it; null reads as empty. Only the part kept is copied
// out of the VM.
std::string ReadString(JNIEnv* env, jstring text);

// The pending exception as "class: message" (its toString()), cleared. The caller holds a local frame.
std::string TakeException(JNIEnv* env);

// A Java string of the UTF-16 text; null with an exception pending when the VM cannot make it.
jstring NewJavaString(JNIEnv* env, const std::u16string& text);

// Names the transport passes to the VM are plain ASCII Java identifiers, so that modified UTF-8 never
// matters for them; a class name may be package-qualified with dots.
enum class JavaName { Class, Member };
bool IsJavaName(const std::string& name, JavaName kind);

}  // namespace android_host
