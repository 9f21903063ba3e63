#pragma once
// What the game library keeps of the Java VM that loaded it, from JNI_OnLoad to JNI_OnUnload, and the
// queue that GameBridge.sendMessage fills.
#include "platform/android/message_queue.h"

#include <jni.h>

#include <atomic>
#include <mutex>
#include <string>

namespace android_host {

// What JNI_OnLoad keeps for the life of the library.
struct Library {
    std::mutex mutex;                 // JNI_OnLoad and JNI_OnUnload against a transport being made
    std::atomic<JavaVM*> vm{nullptr};
    jclass bridge = nullptr;          // global reference
    jobject loader = nullptr;         // global reference; none when the game's classes are the VM's own
    jmethodID loadClass = nullptr;
    std::string loadError;            // why JNI_OnLoad could not prepare the transport; reported later
};

// Both are never destroyed: a Java thread may still send a message while the process exits.
Library& Lib();
HostMessageQueue& Queue();

}  // namespace android_host
