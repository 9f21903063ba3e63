#pragma once
// The one Java VM of the test process (a process can create only one), started before the first test with
// the game's Java classes and the stand-in host activity on its class path, and loaded with the game
// library as the activity would load it. JNI's own checks are on, and what the VM prints is kept, so a
// test can tell that the transport left no warning behind.
#include <jni.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class JavaVm {
public:
    // The VM, started on first use on the calling thread (the tests' main thread).
    static JavaVm& Get();

    JNIEnv* env() const { return env_; }
    JavaVM* vm() const { return vm_; }
    // Why the VM could not be started; empty when it runs.
    const std::string& startError() const { return startError_; }
    // What the VM printed since the last take (JNI check warnings among it).
    std::string TakeOutput();
    // Ends the VM at the end of the run; nothing of it may be used afterwards.
    void Stop();

    // The stand-in activity, com.coralblocks.game.SdkActivity. Strings given as UTF-16, so a test can pass
    // any Java string, lone surrogates included; an absent one is Java's null.
    void Reset();
    void ClearActivity();
    void SetResult(const std::string& method, std::optional<std::u16string> result);
    void ThrowFrom(const std::string& method, const std::string& message);
    enum class ReplyThread { Calling, Own };
    void ReplyTo(const std::string& method, const std::string& messages, ReplyThread thread);
    void AwaitReplies();
    std::vector<std::string> TakeCalls();
    void Send(const std::u16string& name, const std::optional<std::u16string>& argument);
    void SendFromThreads(int threads, int perThread);
    // Watches every string and array the game passes to the activity and every string it gets back, until
    // CollectWatched, which runs a full collection and counts those still reachable.
    void WatchObjects();
    struct Watched {
        int objects = 0;
        int reachable = 0;
    };
    Watched CollectWatched();

private:
    JavaVm();
    void CallStatic(const char* method, const char* signature, const std::vector<jvalue>& args);
    jstring String(const std::u16string& text);
    jstring String(const std::string& ascii);

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    jclass activity_ = nullptr;  // global reference
    std::string startError_;
};

// UTF-16 text spelled out unit by unit, lone surrogates included.
inline std::u16string Units(std::initializer_list<char16_t> units) { return std::u16string(units); }
