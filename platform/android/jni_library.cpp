// JNI_OnLoad and JNI_OnUnload, and the native half of GameBridge.sendMessage.
#include "platform/android/jni_library.h"

#include "platform/android/android_host.h"
#include "platform/android/jni_support.h"

namespace android_host {

Library& Lib() {
    static Library* library = new Library;
    return *library;
}

HostMessageQueue& Queue() {
    static HostMessageQueue* queue = new HostMessageQueue;
    return *queue;
}

namespace {

void JNICALL SendMessage(JNIEnv* env, jclass, jstring name, jstring argument) {
    // Nothing may escape into the VM; a message that cannot be copied is dropped.
    try {
        Queue().Push({ReadString(env, name), ReadString(env, argument)});
    } catch (...) {
    }
}

void ReleaseLibrary(JNIEnv* env, Library& lib) {
    if (lib.bridge) env->DeleteGlobalRef(lib.bridge);
    if (lib.loader) env->DeleteGlobalRef(lib.loader);
    lib.bridge = nullptr;
    lib.loader = nullptr;
    lib.loadClass = nullptr;
}

// Registers sendMessage and keeps the class loader of the game's classes; the reason when it cannot.
std::string PrepareLibrary(JNIEnv* env, Library& lib) {
    LocalFrame frame(env, 8);
    if (!frame.ok()) return TakeException(env);
    jclass bridge = env->FindClass(kBridgeClass);
    if (!bridge) return TakeException(env);
    const JNINativeMethod natives[] = {
        {const_cast<char*>("sendMessage"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&SendMessage)},
    };
    if (env->RegisterNatives(bridge, natives, 1) != JNI_OK) return TakeException(env);

    jclass classType = env->GetObjectClass(bridge);
    jmethodID getClassLoader = env->GetMethodID(classType, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getClassLoader ? env->CallObjectMethod(bridge, getClassLoader) : nullptr;
    if (env->ExceptionCheck()) return TakeException(env);
    jclass loaderType = env->FindClass("java/lang/ClassLoader");
    jmethodID loadClass = loaderType ? env->GetMethodID(loaderType, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;") : nullptr;
    if (!loadClass) return TakeException(env);

    lib.bridge = static_cast<jclass>(env->NewGlobalRef(bridge));
    lib.loader = loader ? env->NewGlobalRef(loader) : nullptr;
    lib.loadClass = loadClass;
    return {};
}

}  // namespace
}  // namespace android_host

// The VM calls these when the activity loads the game library and when its class loader goes.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    android_host::Library& lib = android_host::Lib();
    std::lock_guard lock(lib.mutex);
    android_host::ReleaseLibrary(env, lib);
    // The game still runs when its Java half is missing, only without a host; the transport says why.
    lib.loadError = android_host::PrepareLibrary(env, lib);
    lib.vm = lib.loadError.empty() ? vm : nullptr;
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    android_host::Library& lib = android_host::Lib();
    std::lock_guard lock(lib.mutex);
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) android_host::ReleaseLibrary(env, lib);
    lib.vm = nullptr;
    lib.loadError = "the game library has been unloaded from the Java VM";
}
