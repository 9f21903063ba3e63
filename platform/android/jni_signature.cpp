/*
 * Maps each argument's C++ type to its JNI code in order, then adds the result's code.
 */
#include "platform/android/jni_signature.h"

#include <type_traits>

namespace android_host {

namespace {
constexpr const char* kString = "Ljava/lang/String;";
}

// A bool and a float with a string result give "(ZF)Ljava/lang/String;"; no arguments and no
// result give "()V".
std::string JniSignature(const eng::HostArgs& args, HostResult result) {
    std::string signature = "(";
    for (const eng::HostValue& value : args) {
        signature += std::visit(
            [](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                // Each alternative not named here falls through to the array code, so a new
                // argument type needs its own branch.
                if constexpr (std::is_same_v<T, bool>) return "Z";
                else if constexpr (std::is_same_v<T, int>) return "I";
                else if constexpr (std::is_same_v<T, float>) return "F";
                else if constexpr (std::is_same_v<T, std::string>) return kString;
                else return "[J";
            },
            value);
    }
    signature += ")";
    signature += result == HostResult::String ? kString : "V";
    return signature;
}

}  // namespace android_host
