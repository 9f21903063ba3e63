#pragma once
// The JNI signature of a host method, built from the types of the arguments the game passes and the result
// the game expects, so that a call reaches exactly the Java method of those types or none.
#include "host/host_protocol.h"
#include "platform/host.h"

#include <string>

namespace android_host {

// "(ILjava/lang/String;[J)V" and the like: bool Z, int I, float F, string Ljava/lang/String;, array of 64-bit
// integers [J; a string result Ljava/lang/String;, none V.
std::string JniSignature(const eng::HostArgs& args, HostResult result);

}  // namespace android_host
