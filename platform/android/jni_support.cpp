/*
 * Helpers for moving strings across JNI, turning a pending Java exception into text, and checking
 * names before they reach the VM.
 */
#include "platform/android/jni_support.h"

#include "platform/android/android_host.h"
#include "platform/android/java_text.h"

#include <algorithm>

namespace android_host {

// A null reference reads as an empty string.
std::string ReadString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    // Each UTF-16 unit yields at least one byte, so 4097 units never fit in 4096 bytes: one extra
    // unit is enough to detect a cut, however long the text.
    const jsize read = std::min<jsize>(length, static_cast<jsize>(kMaxTextBytes + 1));
    std::u16string units(static_cast<std::size_t>(read), u'\0');
    static_assert(sizeof(jchar) == sizeof(char16_t));
    env->GetStringRegion(text, 0, read, reinterpret_cast<jchar*>(units.data()));
    return BoundedUtf8FromUtf16(units, static_cast<std::size_t>(length), kMaxTextBytes);
}

std::string TakeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the lookups below, which JNI does not allow while an exception is pending.
    env->ExceptionClear();
    if (!thrown) return "the Java call failed without an exception";
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
    jobject text = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
    // toString is Java code and can throw as well; that second exception is cleared too.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "a Java exception that could not be described";
    }
    return text ? ReadString(env, static_cast<jstring>(text)) : "a Java exception";
}

jstring NewJavaString(JNIEnv* env, const std::u16string& text) {
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

bool IsJavaName(const std::string& name, JavaName kind) {
    const bool dots = kind == JavaName::Class;
    // Refuses a dot at either end, though "a..b" passes as a class name.
    if (name.empty() || name.size() > 256 || name.front() == '.' || name.back() == '.') return false;
    return std::all_of(name.begin(), name.end(), [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
               (dots && c == '.');
    });
}

}  // namespace android_host
