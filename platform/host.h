#pragma once
// The road to the host application the game runs inside (on a phone, an Android activity).
//
// The game calls host methods by name with typed arguments and reads static fields of host classes; the host
// answers synchronously on the main thread. The host talks back with named messages of at most one string
// argument. A transport queues them as they arrive (from any thread) and hands them over on the main thread
// when asked; the game then delivers each through Scene::Post, so a message always runs between frames and
// never inside a host call or a frame step.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// One argument of a host method: a boolean, an int, a float, a string or an array of 64-bit integers.
using HostValue = std::variant<bool, int, float, std::string, std::vector<std::int64_t>>;
using HostArgs = std::vector<HostValue>;

// An object of the host (a class's static field read once); 0 is never a valid handle.
using HostObject = std::uint64_t;

// What a host method gave back.
struct HostReply {
    // The call could not be made or threw in the host; `error` says why.
    bool failed = false;
    std::string error;
    // The returned string; none when the method returns nothing or returned null.
    std::optional<std::string> text;

    static HostReply Nothing() { return {}; }
    static HostReply Text(std::string value) { return {false, {}, std::move(value)}; }
    static HostReply Failure(std::string why) { return {true, std::move(why), std::nullopt}; }
};

// A message from the host: the name of a game method and its argument ("" when it has none).
struct HostMessage {
    std::string name;
    std::string argument;
};

// Where the game runs. On the desktop there is no host to look for at all.
enum class HostPlatform { Desktop, Android };

class HostTransport {
public:
    virtual ~HostTransport() = default;

    virtual HostPlatform platform() const = 0;
    // Reads a static object field of a host class. None, with the reason in `error`, when the class or the
    // field does not exist or holds null.
    virtual std::optional<HostObject> ReadStaticField(const std::string& className, const std::string& field,
                                                      std::string& error) = 0;
    // Calls a method of a host object and waits for it to return. A call to a method the host does not
    // have, or with arguments of other types, fails.
    virtual HostReply Call(HostObject target, const std::string& method, const HostArgs& args) = 0;
    // The messages that have arrived since the last take, in arrival order. Main thread only.
    virtual std::vector<HostMessage> TakeMessages() = 0;
};

// The text form of a host value for logs ("[0, 100]" for an array, strings quoted).
std::string HostValueText(const HostValue& value);
// "method(arg, arg)" for logs.
std::string HostCallText(const std::string& method, const HostArgs& args);

}  // namespace eng
