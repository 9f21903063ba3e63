#pragma once
// The transport to the Android activity through the Java VM the game library was loaded into. Only this
// folder talks to the VM; this header keeps jni.h out of the rest of the game.
#include "platform/host.h"

#include <cstddef>
#include <memory>
#include <string>

namespace android_host {

// The Java class whose native sendMessage the activity calls for every message.
inline constexpr const char* kBridgeClass = "com/coralblocks/game/GameBridge";
// The declared type of the host class's static activity field: the signature does not depend on the
// activity's own class.
inline constexpr const char* kActivityFieldType = "Landroid/app/Activity;";
// What is kept of one string from the host (a message's name or argument, a method's result).
inline constexpr std::size_t kMaxTextBytes = 4096;
// Host objects the transport keeps at once (the activity, and a new one each time it is rebuilt).
inline constexpr std::size_t kMaxObjects = 64;

// The transport for the calling thread, which becomes the game's main thread: host calls and message
// takes are made on it only. None, with the reason in `error`, when the library has not been loaded by a
// Java VM (JNI_OnLoad did not run) or the thread cannot be attached to it.
std::unique_ptr<eng::HostTransport> MakeAndroidHost(std::string& error);

}  // namespace android_host
