#include "tests/android/java_vm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

// Guards g_output, which VM threads append to while a test takes it.
std::mutex g_outputMutex;
std::string g_output;

// The VM prints through this instead of to the console, from any of its threads.
jint JNICALL KeepOutput(FILE*, const char* format, va_list args) {
    // The measuring pass uses up the argument list it is given, so it works on a copy and leaves
    // args for the real formatting.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative length is a formatting error and zero is empty text; neither adds anything.
    if (length <= 0) return 0;
    // vsnprintf also writes a terminating NUL, which the length leaves out. For "warn" the length
    // is 4, the buffer holds 5 bytes, and pop_back brings the text back to 4.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.pop_back();
    std::lock_guard lock(g_outputMutex);
    g_output += text;
    return length;
}

// Started before the first test and stopped after the last: the VM cannot be started twice.
class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override { JavaVm::Get(); }
    void TearDown() override { JavaVm::Get().Stop(); }
};
// Initialised before main, so the environment is registered by the time the tests run. gtest takes
// ownership and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

}  // namespace

JavaVm& JavaVm::Get() {
    // Constructed by the first call, and the thread making that call becomes the one env_ belongs
    // to.
    static JavaVm vm;
    return vm;
}

JavaVm::JavaVm() {
    std::string classPath = std::string("-Djava.class.path=") + CORAL_JAVA_CLASSES;
    // The options point into classPath, which therefore has to live until JNI_CreateJavaVM
    // returns. -Xcheck:jni makes the VM report JNI misuse, -Xrs reduces its use of operating
    // system signals, and the vfprintf entry carries the function that receives its output.
    JavaVMOption options[] = {
        {classPath.data(), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx128m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&KeepOutput)},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    // An option the VM does not know makes the start fail instead of being passed over.
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm_, &env, &args) != JNI_OK) {
        startError_ = "JNI_CreateJavaVM failed";
        // With vm_ null, Stop does nothing. env_ stays null too, so startError() has to be looked
        // at before any helper is used.
        vm_ = nullptr;
        return;
    }
    env_ = static_cast<JNIEnv*>(env);
    // As System.loadLibrary does for the activity.
    if (JNI_OnLoad(vm_, nullptr) < JNI_VERSION_1_6) startError_ = "JNI_OnLoad refused the VM";
    jclass activity = env_->FindClass("com/coralblocks/game/SdkActivity");
    if (!activity) {
        // A failed FindClass leaves an exception pending, and few JNI calls are allowed until it
        // is cleared.
        env_->ExceptionClear();
        startError_ = "the stand-in activity is not on the class path " + classPath;
        return;
    }
    // The class is used by helpers until Stop, so it is held by a global reference; a local one is
    // meant only for short use on this thread.
    activity_ = static_cast<jclass>(env_->NewGlobalRef(activity));
    env_->DeleteLocalRef(activity);
}

std::string JavaVm::TakeOutput() {
    std::lock_guard lock(g_outputMutex);
    // Moves the text out and leaves an empty string, so the next take returns only what was
    // printed after this one.
    return std::exchange(g_output, {});
}

void JavaVm::Stop() {
    if (!vm_) return;
    // The order matters: the global reference needs a working env_, and JNI_OnUnload needs a VM
    // that still runs. Clearing the pointers afterwards makes a second Stop do nothing.
    if (activity_) env_->DeleteGlobalRef(activity_);
    activity_ = nullptr;
    JNI_OnUnload(vm_, nullptr);
    vm_->DestroyJavaVM();
    vm_ = nullptr;
    env_ = nullptr;
}

jstring JavaVm::String(const std::u16string& text) {
    // The length is passed explicitly and the units go over unchecked, so embedded NULs and lone
    // surrogates reach Java as they are.
    return env_->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

// NewStringUTF stops at the first NUL and expects the VM's modified UTF-8, which agrees with plain
// text for ASCII without NUL.
jstring JavaVm::String(const std::string& ascii) { return env_->NewStringUTF(ascii.c_str()); }

void JavaVm::CallStatic(const char* method, const char* signature, const std::vector<jvalue>& args) {
    jmethodID id = env_->GetStaticMethodID(activity_, method, signature);
    // A wrong name or signature gives a null id and a pending NoSuchMethodError. The call is then
    // skipped, and the check below reports it like an exception from the method itself.
    if (id) env_->CallStaticVoidMethodA(activity_, id, args.data());
    if (env_->ExceptionCheck()) {
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        ADD_FAILURE() << "SdkActivity." << method << signature << " threw";
    }
}

// Each helper releases its local references at once: the tests' thread never returns to Java.
class ScopedFrame {
public:
    // Asks for room for 16 local references. The destructor frees whatever was created since, and
    // passes null because no reference has to outlive the frame.
    explicit ScopedFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(16); }
    ~ScopedFrame() { env_->PopLocalFrame(nullptr); }

private:
    JNIEnv* env_;
};

void JavaVm::Reset() {
    ScopedFrame frame(env_);
    CallStatic("reset", "()V", {});
}

void JavaVm::ClearActivity() {
    ScopedFrame frame(env_);
    CallStatic("clearActivity", "()V", {});
}

void JavaVm::SetResult(const std::string& method, std::optional<std::u16string> result) {
    ScopedFrame frame(env_);
    jvalue a[2];
    a[0].l = String(method);
    // An absent result becomes Java's null, which is distinct from an empty string.
    a[1].l = result ? String(*result) : nullptr;
    CallStatic("setResult", "(Ljava/lang/String;Ljava/lang/String;)V", {a[0], a[1]});
}

void JavaVm::ThrowFrom(const std::string& method, const std::string& message) {
    ScopedFrame frame(env_);
    jvalue a[2];
    a[0].l = String(method);
    a[1].l = String(message);
    CallStatic("throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V", {a[0], a[1]});
}

void JavaVm::ReplyTo(const std::string& method, const std::string& messages, ReplyThread thread) {
    ScopedFrame frame(env_);
    jvalue a[3];
    a[0].l = String(method);
    a[1].l = String(messages);
    a[2].z = thread == ReplyThread::Own ? JNI_TRUE : JNI_FALSE;
    CallStatic("replyTo", "(Ljava/lang/String;Ljava/lang/String;Z)V", {a[0], a[1], a[2]});
}

void JavaVm::AwaitReplies() {
    ScopedFrame frame(env_);
    CallStatic("awaitReplies", "()V", {});
}

std::vector<std::string> JavaVm::TakeCalls() {
    ScopedFrame frame(env_);
    std::vector<std::string> calls;
    jmethodID id = env_->GetStaticMethodID(activity_, "takeCalls", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(id ? env_->CallStaticObjectMethod(activity_, id) : nullptr);
    // After a failed lookup or a throw the array is null, so this one check covers both as well as
    // a null result. The caller then gets an empty list along with a test failure.
    if (env_->ExceptionCheck() || !array) {
        env_->ExceptionClear();
        ADD_FAILURE() << "SdkActivity.takeCalls failed";
        return calls;
    }
    for (jsize i = 0; i < env_->GetArrayLength(array); ++i) {
        auto text = static_cast<jstring>(env_->GetObjectArrayElement(array, i));
        const char* chars = env_->GetStringUTFChars(text, nullptr);  // the stand-in writes ASCII only
        calls.emplace_back(chars ? chars : "");
        if (chars) env_->ReleaseStringUTFChars(text, chars);
        // Released in each round, because the list can be longer than the 16 references the frame
        // asked for.
        env_->DeleteLocalRef(text);
    }
    return calls;
}

void JavaVm::Send(const std::u16string& name, const std::optional<std::u16string>& argument) {
    ScopedFrame frame(env_);
    jvalue a[2];
    a[0].l = String(name);
    a[1].l = argument ? String(*argument) : nullptr;
    CallStatic("send", "(Ljava/lang/String;Ljava/lang/String;)V", {a[0], a[1]});
}

void JavaVm::SendFromThreads(int threads, int perThread) {
    ScopedFrame frame(env_);
    jvalue a[2];
    a[0].i = threads;
    a[1].i = perThread;
    CallStatic("sendFromThreads", "(II)V", {a[0], a[1]});
}

void JavaVm::WatchObjects() {
    ScopedFrame frame(env_);
    CallStatic("watchObjects", "()V", {});
}

JavaVm::Watched JavaVm::CollectWatched() {
    ScopedFrame frame(env_);
    Watched counts;
    jmethodID id = env_->GetStaticMethodID(activity_, "collectWatched", "()[I");
    auto array = static_cast<jintArray>(id ? env_->CallStaticObjectMethod(activity_, id) : nullptr);
    // The Java side must return exactly two ints, the objects watched and then those still
    // reachable. Otherwise the counts stay 0 and 0, and the added failure tells that apart from a
    // real result.
    if (env_->ExceptionCheck() || !array || env_->GetArrayLength(array) != 2) {
        env_->ExceptionClear();
        ADD_FAILURE() << "SdkActivity.collectWatched failed";
        return counts;
    }
    jint values[2];
    // Copies the values out, so there is no array memory to release.
    env_->GetIntArrayRegion(array, 0, 2, values);
    counts.objects = values[0];
    counts.reachable = values[1];
    return counts;
}
