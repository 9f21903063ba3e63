// Host calls through JNI: every method of the protocol reaches the activity with its Java types and its
// result comes back; calls that cannot be made fail with the VM's reason and leave nothing pending; the
// static field is read as the bridge reads it.
#include "tests/android/android_fixture.h"

#include <climits>
#include <set>
#include <thread>

namespace {

using Args = eng::HostArgs;

// Runs as a table. Each case must first resolve in the protocol and pass its type check, so a
// wrong table entry shows up there and not as a transport failure; only then is the call made and
// compared with what the activity recorded.
TEST_F(AndroidHostTest, EveryHostMethodReachesTheActivityWithItsJavaTypesAndItsResultComesBack) {
    struct Case {
        std::string method;
        Args args;
        std::string javaCall;              // as the activity recorded it
        // Read only when the protocol says the method returns a string, and then without a check
        // for null, so such a case must carry a value. Cases with std::nullopt are the methods
        // whose reply must have no text.
        std::optional<std::u16string> result;  // what the activity returns
    };
    const std::vector<Case> cases = {
        {"getCountry", {}, "getCountry()", u"LANG_JP"},
        {"getLanguage", {}, "getLanguage()", u"ja"},
        {"getAF", {}, "getAF()", u""},  // an empty string is an answer, unlike null
        {"showRewardedVideo", {0}, "showRewardedVideo(0)", std::nullopt},
        {"hideLoadingRewardVideoWindow", {}, "hideLoadingRewardVideoWindow()", std::nullopt},
        {"showInterstitialAd", {2}, "showInterstitialAd(2)", std::nullopt},
        {"LogEvent", {std::string("coral_gametime_1"), std::string("")}, R"(LogEvent("coral_gametime_1", ""))", std::nullopt},
        {"LogEventWithVersionCode", {std::string("coral_loading_finish")}, R"(LogEventWithVersionCode("coral_loading_finish"))",
         std::nullopt},
        {"LogEventForTrackLevel", {INT_MIN}, "LogEventForTrackLevel(-2147483648)", std::nullopt},
        {"LogEventForTrackLuckBalance", {50, 12.34f}, "LogEventForTrackLuckBalance(50, 12.34)", std::nullopt},
        {"webPageShow", {std::string("https://coralblocks.example/privacy?lang=de&x=1")},
         R"(webPageShow("https://coralblocks.example/privacy?lang=de&x=1"))", std::nullopt},
        // A value past 32 bits shows the array's elements cross at their full width.
        {"startVibrator", {std::vector<std::int64_t>{0, 100, 4294967396}, -1}, "startVibrator([0, 100, 4294967396], -1)",
         std::nullopt},
    };
    std::set<std::string> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        covered.insert(c.method);
        // Both checks on the signature are ASSERTs because the code below dereferences it and
        // relies on arguments of the right types.
        const HostMethodSignature* signature = FindHostMethod(c.method);
        ASSERT_NE(signature, nullptr);
        ASSERT_TRUE(ArgumentsMatch(*signature, c.args)) << "the case passes the protocol's types";
        vm().SetResult(c.method, c.result);
        const eng::HostReply reply = host->Call(activity, c.method, c.args);
        EXPECT_FALSE(reply.failed) << reply.error;
        EXPECT_FALSE(ExceptionPending());
        // Comparing the whole list, not searching in it, also catches a call made twice or one
        // left over from the case before.
        EXPECT_EQ(vm().TakeCalls(), std::vector<std::string>{c.javaCall});
        if (signature->result == HostResult::String) {
            ASSERT_TRUE(reply.text.has_value());
            // Copies each UTF-16 unit into one char, which equals the transport's text only for
            // ASCII. A case with a result such as "é" would need a real conversion to UTF-8 here.
            EXPECT_EQ(*reply.text, std::string(c.result->begin(), c.result->end()));  // ASCII results
        } else {
            EXPECT_FALSE(reply.text.has_value());
        }
    }
    // The loop above proves that each case is in the protocol; this one proves the reverse. A
    // method added to the protocol fails here until the table gets a case for it.
    for (const HostMethodSignature& m : HostMethods()) {
        EXPECT_TRUE(covered.count(std::string(m.name))) << m.name << " of the protocol has no case here";
    }
}

// The counterpart of the getAF case above: there an empty Java string gives a reply holding "",
// here null gives a reply holding no text. Neither counts as a failure, so a caller has to look at
// both `failed` and `text`.
TEST_F(AndroidHostTest, ANullResultIsAReplyWithoutText) {
    for (const char* method : {"getCountry", "getLanguage", "getAF"}) {
        SCOPED_TRACE(method);
        vm().SetResult(method, std::nullopt);
        const eng::HostReply reply = host->Call(activity, method, {});
        EXPECT_FALSE(reply.failed) << reply.error;
        EXPECT_FALSE(reply.text.has_value());
    }
}

TEST_F(AndroidHostTest, CallsThatCannotBeMadeFailWithTheReasonAndLeaveNoExceptionPending) {
    std::string error;
    std::optional<eng::HostObject> other = host->ReadStaticField("com.coralblocks.game.OtherActivity", "activity", error);
    ASSERT_TRUE(other) << error;
    // Set once before the loop, so it has to stay in force through the cases that come before the
    // throwing one.
    vm().ThrowFrom("LogEventWithVersionCode", "the activity is destroyed");
    struct Case {
        const char* what;
        eng::HostObject target;
        std::string method;
        Args args;
        // Matched as fragments, since the full text around them is the VM's own wording.
        std::vector<std::string> reasons;  // each part of the reason
        // True where the Java method was found and entered, so the activity recorded the call
        // before the exception; the other cases must fail without a trace on the Java side.
        bool reachesJava;
    };
    // The expected descriptors show that the lookup uses the arguments actually passed, with the
    // protocol's return type. LogEventForTrackLevel given 1.f is looked up as (F)V, and LogEvent
    // given one string as (Ljava/lang/String;)V, so a mismatch ends as NoSuchMethodError instead
    // of a call with misread arguments.
    const std::vector<Case> cases = {
        {"a method the object lacks", *other, "getAF", {}, {"java.lang.NoSuchMethodError", "getAF()Ljava/lang/String;"}, false},
        {"a method of the name that returns another type", *other, "getCountry", {},
         {"java.lang.NoSuchMethodError", "getCountry()Ljava/lang/String;"}, false},
        {"an argument of another type", activity, "showRewardedVideo", {std::string("0")},
         {"java.lang.NoSuchMethodError", "showRewardedVideo(Ljava/lang/String;)V"}, false},
        {"an argument too few", activity, "LogEvent", {std::string("coral_x")},
         {"java.lang.NoSuchMethodError", "LogEvent(Ljava/lang/String;)V"}, false},
        {"a float where the method takes an int", activity, "LogEventForTrackLevel", {1.f},
         {"java.lang.NoSuchMethodError", "LogEventForTrackLevel(F)V"}, false},
        {"a method that throws", activity, "LogEventWithVersionCode", {std::string("coral_x")},
         {"java.lang.IllegalStateException: the activity is destroyed"}, true},
        {"a name outside the protocol", activity, "finish", {}, {"not a host method: finish"}, false},
        {"an object the transport never read", 99, "getAF", {}, {"no such host object"}, false},
        {"the null handle", 0, "getAF", {}, {"no such host object"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::HostReply reply = host->Call(c.target, c.method, c.args);
        EXPECT_TRUE(reply.failed);
        for (const std::string& part : c.reasons) EXPECT_NE(reply.error.find(part), std::string::npos) << reply.error;
        EXPECT_FALSE(reply.text.has_value());
        EXPECT_FALSE(ExceptionPending());
        // Taking the calls also empties the record, so this count has to come before the follow-up
        // call below.
        EXPECT_EQ(vm().TakeCalls().size(), c.reachesJava ? 1u : 0u);
        // The transport goes on as before.
        vm().SetResult("getCountry", u"LANG_FR");
        // A good call after each failure shows that the handle and the JNI environment still work;
        // an exception left pending would make most further JNI calls invalid.
        EXPECT_EQ(host->Call(activity, "getCountry", {}).text, "LANG_FR");
        // Drops the record of the follow-up call, or the next case would count it as its own.
        vm().TakeCalls();
    }
}

TEST_F(AndroidHostTest, TheActivityFieldIsReadLikeThePhonesAndEveryMissingPieceIsNamed) {
    struct Case {
        const char* what;
        std::string className, field;
        // Also picks the branch below: with a reason the read must fail and its error must contain
        // this text.
        std::string reason;  // empty: the read succeeds
    };
    const std::vector<Case> cases = {
        {"the activity", "com.coralblocks.game.SdkActivity", "activity", ""},
        {"another activity class", "com.coralblocks.game.OtherActivity", "activity", ""},
        {"a class that does not exist", "com.coralblocks.game.Missing", "activity",
         "java.lang.ClassNotFoundException: com.coralblocks.game.Missing"},
        {"a field that does not exist", "com.coralblocks.game.SdkActivity", "instance", "java.lang.NoSuchFieldError: instance"},
        {"a field of another type", "com.coralblocks.game.OtherActivity", "notAnActivity", "java.lang.NoSuchFieldError"},
        {"a class name in slash form", "com/coralblocks/game/SdkActivity", "activity", "not a Java class and field name"},
        {"an empty class name", "", "activity", "not a Java class and field name"},
        {"a field name that is not an identifier", "com.coralblocks.game.SdkActivity", "act ivity",
         "not a Java class and field name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<eng::HostObject> found = host->ReadStaticField(c.className, c.field, error);
        EXPECT_FALSE(ExceptionPending());
        if (c.reason.empty()) {
            EXPECT_TRUE(found) << error;
            // Zero is the null handle, which Call refuses as "no such host object", so a
            // successful read must not hand it out. value_or keeps the check valid when the read
            // failed.
            EXPECT_NE(found.value_or(0), 0u);
        } else {
            EXPECT_FALSE(found);
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

TEST_F(AndroidHostTest, TheSameActivityReadTwiceHasOneHandleAndANewOneAfterItIsRebuilt) {
    std::string error;
    // The fixture has already read this field in SetUp, so this is the second read of the same
    // object.
    EXPECT_EQ(host->ReadStaticField("com.coralblocks.game.SdkActivity", "activity", error), activity);

    vm().ClearActivity();
    EXPECT_FALSE(host->ReadStaticField("com.coralblocks.game.SdkActivity", "activity", error));
    // A null field raises no Java exception, so the transport has to notice it and word the error
    // itself.
    EXPECT_EQ(error, "com.coralblocks.game.SdkActivity.activity is null");
    EXPECT_FALSE(ExceptionPending());

    // The transport still holds the old activity, which answers as long as it lives.
    vm().SetResult("getLanguage", u"hi");
    EXPECT_EQ(host->Call(activity, "getLanguage", {}).text, "hi");

    vm().Reset();
    const std::optional<eng::HostObject> rebuilt = host->ReadStaticField("com.coralblocks.game.SdkActivity", "activity", error);
    ASSERT_TRUE(rebuilt) << error;
    // The old activity's handle is still held, so its number must not be given to the new object;
    // otherwise code keeping the old handle would silently talk to the new activity.
    EXPECT_NE(*rebuilt, activity);
}

// The game's main thread never returns to Java, so a local reference the transport did not release would
// keep its object alive for the life of the game. After many calls, none of the strings and arrays that
// crossed either way is still reachable.
TEST_F(AndroidHostTest, ManyCallsKeepNoLocalReferences) {
    constexpr int kRounds = 1000;
    vm().SetResult("getCountry", u"LANG_BR");
    vm().WatchObjects();
    for (int i = 0; i < kRounds; ++i) {
        host->Call(activity, "LogEvent", {std::string("coral_e"), std::string("content")});
        host->Call(activity, "startVibrator", {std::vector<std::int64_t>{0, 100}, -1});
        ASSERT_EQ(host->Call(activity, "getCountry", {}).text, "LANG_BR");
        // Takes the failure path a thousand times as well. Its string never reaches the activity
        // and is not part of the total expected below.
        host->Call(activity, "getAF", {std::string("unexpected")});  // fails: no such method
        // Empties the activity's call record now and then, at rounds 0, 100 and so on up to 900,
        // so it does not grow through the whole run.
        if (i % 100 == 0) vm().TakeCalls();
    }
    const JavaVm::Watched watched = vm().CollectWatched();
    // Each round adds 2 strings from LogEvent, 1 array from startVibrator and 1 string from
    // getCountry, so 1000 rounds give 4000. Without this check, zero reachable objects could
    // simply mean that nothing was watched.
    EXPECT_EQ(watched.objects, 4 * kRounds) << "two strings and an array passed, a string handed back, each round";
    EXPECT_EQ(watched.reachable, 0);
    EXPECT_FALSE(ExceptionPending());
}

TEST_F(AndroidHostTest, CallsAndTakesAreMadeOnTheGamesMainThreadOnly) {
    // Queued before the other thread starts, so that its TakeMessages has something it could
    // wrongly take.
    vm().Send(u"gamePause", u"0");
    eng::HostReply reply;
    std::vector<eng::HostMessage> takenElsewhere;
    std::optional<eng::HostObject> fieldElsewhere;
    std::string fieldError;
    std::thread other([&] {
        reply = host->Call(activity, "getCountry", {});
        takenElsewhere = host->TakeMessages();
        fieldElsewhere = host->ReadStaticField("com.coralblocks.game.SdkActivity", "activity", fieldError);
    });
    // The results are written by the other thread without a lock; the join is what makes reading
    // them here well defined.
    other.join();
    EXPECT_TRUE(reply.failed);
    EXPECT_EQ(reply.error, "host calls are made on the game's main thread only");
    EXPECT_FALSE(fieldElsewhere);
    EXPECT_EQ(fieldError, "host calls are made on the game's main thread only");
    EXPECT_TRUE(takenElsewhere.empty());
    EXPECT_TRUE(vm().TakeCalls().empty());
    const std::vector<eng::HostMessage> taken = host->TakeMessages();
    ASSERT_EQ(taken.size(), 1u) << "the message waits for the main thread";
    EXPECT_EQ(taken[0].name, "gamePause");
}

TEST_F(AndroidHostTest, AfterTheLibraryIsUnloadedEveryCallFailsAndALoadBringsItBack) {
    // Calls the hook directly, as the VM would on unloading. The library's code stays in the
    // process, so `host` can still be used and must report the state by itself.
    JNI_OnUnload(vm().vm(), nullptr);
    const eng::HostReply reply = host->Call(activity, "getCountry", {});
    EXPECT_TRUE(reply.failed);
    EXPECT_EQ(reply.error, "the game library has been unloaded from the Java VM");
    std::string error;
    // The checks up to the reload are EXPECTs, which do not end the test. Stopping early would
    // leave the shared VM unloaded, and the next test's SetUp could not make its transport.
    EXPECT_FALSE(host->ReadStaticField("com.coralblocks.game.SdkActivity", "activity", error));
    EXPECT_EQ(error, "the game library has been unloaded from the Java VM");
    EXPECT_FALSE(android_host::MakeAndroidHost(error));
    EXPECT_EQ(error, "the game library has been unloaded from the Java VM");
    EXPECT_TRUE(vm().TakeCalls().empty());

    ASSERT_GE(JNI_OnLoad(vm().vm(), nullptr), JNI_VERSION_1_6);
    vm().SetResult("getCountry", u"LANG_IN");
    // Uses the transport and the activity handle from before the unload; both must work again
    // without being made or read anew.
    EXPECT_EQ(host->Call(activity, "getCountry", {}).text, "LANG_IN");
    // This second transport is a temporary and is gone at the end of the statement; the message
    // below is taken through the first one.
    ASSERT_TRUE(android_host::MakeAndroidHost(error)) << error;
    vm().Send(u"gamePause", u"1");
    EXPECT_EQ(host->TakeMessages().size(), 1u) << "the native method is registered again";
}

}  // namespace
