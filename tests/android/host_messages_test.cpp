// The host's messages through GameBridge.sendMessage: from many Java threads at once, during a host call,
// past the queue's bound, and with text that is not plain.
#include "platform/android/message_queue.h"
#include "tests/android/android_fixture.h"

#include <map>

namespace {

// Per sender ("T0", "T1", ...) the arguments in the order they were taken.
std::map<std::string, std::vector<int>> BySender(const std::vector<eng::HostMessage>& messages) {
    // A sender that got nothing through has no key at all, so callers can count senders by the
    // map's size. std::stoi throws on an argument that is not a number, which fails the test.
    std::map<std::string, std::vector<int>> out;
    for (const eng::HostMessage& m : messages) out[m.name].push_back(std::stoi(m.argument));
    return out;
}

// Sequence(0, 3) gives 0, 1, 2, and a count of 0 gives an empty list.
std::vector<int> Sequence(int from, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(from + i);
    return out;
}

TEST_F(AndroidHostTest, MessagesFromTenJavaThreadsAtOnceAllArriveInOrderPerThread) {
    // 10 times 100 is 1000 messages, below the bound of 1024 that the next test fills, so nothing
    // may be dropped here.
    constexpr int kThreads = 10, kEach = 100;
    // Returns only when every thread has sent all of its messages: none waited for the game.
    vm().SendFromThreads(kThreads, kEach);
    const std::vector<eng::HostMessage> taken = host->TakeMessages();
    ASSERT_EQ(taken.size(), static_cast<std::size_t>(kThreads * kEach));
    // How the threads interleave is up to the scheduler, so order is compared within each sender.
    const auto senders = BySender(taken);
    ASSERT_EQ(senders.size(), static_cast<std::size_t>(kThreads));
    for (int t = 0; t < kThreads; ++t) {
        const std::string sender = std::string("T").append(std::to_string(t));
        SCOPED_TRACE(sender);
        // Stops the test before at(), which would throw for a sender that is absent.
        ASSERT_TRUE(senders.count(sender));
        EXPECT_EQ(senders.at(sender), Sequence(0, kEach));
    }
    EXPECT_TRUE(host->TakeMessages().empty()) << "a take empties the queue";
}

TEST_F(AndroidHostTest, TheQueueHoldsItsBoundDropsTheRestAndSaysHowManyAtTheNextTake) {
    constexpr std::size_t kBound = android_host::HostMessageQueue::kCapacity;
    eng::LogCapture log;
    // With the queue's 1024 places, 1200 - 1024 = 176 are dropped. The log line expected below
    // spells out both numbers, so a change of kCapacity must be carried over to it and may need
    // more messages here.
    vm().SendFromThreads(4, 300);  // 1200 messages
    const std::vector<eng::HostMessage> taken = host->TakeMessages();
    ASSERT_EQ(taken.size(), kBound);
    EXPECT_EQ(log.Count("[AndroidHost] 176 host messages were dropped: at most 1024 wait between two takes"), 1);
    // What was kept of each thread is where it began, in order.
    for (const auto& [sender, arguments] : BySender(taken)) {
        SCOPED_TRACE(sender);
        // How many messages each thread got in depends on scheduling, so the expected length comes
        // from the list itself. A gap still fails: 0, 1, 3 is compared with 0, 1, 2.
        EXPECT_EQ(arguments, Sequence(0, static_cast<int>(arguments.size())));
    }

    // With room again, messages are taken as before and nothing more is reported.
    log.Clear();
    vm().Send(u"gamePause", u"1");
    const std::vector<eng::HostMessage> next = host->TakeMessages();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].argument, "1");
    // The count of dropped messages must start again after it was reported, or this take would
    // repeat the 176.
    EXPECT_FALSE(log.Contains("dropped"));
}

TEST_F(AndroidHostTest, MessageTextCrossesAsUtf8AndNullReadsAsEmpty) {
    // Java's side is given in UTF-16 and the game's side in UTF-8. Only the argument can be
    // absent, which Send passes as null.
    struct Case {
        const char* what;
        std::u16string name;
        std::optional<std::u16string> argument;
        std::string gameName, gameArgument;
    };
    // The pair D83E DEB8 is 0x10000 + (0x3E << 10) + 0x2B8 = U+1FAB8, four bytes in UTF-8. A lone
    // surrogate is written as a three-byte sequence instead, D800 as ED A0 80. The strings with a
    // NUL are built with their length, since a plain literal would end at it.
    const std::vector<Case> cases = {
        {"a status", u"OnAppsFlyerReturnStatus", u"1", "OnAppsFlyerReturnStatus", "1"},
        {"no argument", u"WatchRewardVideoComplete", u"", "WatchRewardVideoComplete", ""},
        {"a null argument", u"hideBanner", std::nullopt, "hideBanner", ""},
        {"a supplementary character", u"gamePause", Units({0xD83E, 0xDEB8}), "gamePause", "\xF0\x9F\xAA\xB8"},
        {"an embedded NUL", u"gamePause", Units({u'1', 0}), "gamePause", std::string("1\0", 2)},
        {"a lone surrogate", u"gamePause", Units({0xD800}), "gamePause", "\xED\xA0\x80"},
        {"a name that is not text", Units({0xDC00}), u"1", "\xED\xB0\x80", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vm().Send(c.name, c.argument);
        // Taking inside the loop leaves the queue empty for the next case, so a size of one holds
        // each time.
        const std::vector<eng::HostMessage> taken = host->TakeMessages();
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0].name, c.gameName);
        EXPECT_EQ(taken[0].argument, c.gameArgument);
    }
}

TEST_F(AndroidHostTest, AnArgumentPastTheLimitArrivesCutAndMarked) {
    vm().Send(u"OnAppsFlyerReturnStatus", std::u16string(100000, u'1'));
    const std::vector<eng::HostMessage> taken = host->TakeMessages();
    ASSERT_EQ(taken.size(), 1u);
    // The marker counts the units Java sent, not the bytes kept, and comes on top of
    // kMaxTextBytes. Each '1' is one unit and one byte, so exactly kMaxTextBytes of them remain.
    const std::string marker = "... [cut from 100000 UTF-16 units]";
    EXPECT_EQ(taken[0].argument, std::string(android_host::kMaxTextBytes, '1') + marker);
}

TEST_F(AndroidHostTest, MessagesSentDuringAHostCallWaitForTheNextTake) {
    struct Case {
        const char* what;
        JavaVm::ReplyThread thread;
    };
    for (const Case& c : {Case{"on the calling thread", JavaVm::ReplyThread::Calling},
                          Case{"on a thread of the activity's", JavaVm::ReplyThread::Own}}) {
        SCOPED_TRACE(c.what);
        vm().ReplyTo("showRewardedVideo", "ShowLoadingRewardVideoWindow\nHideLoadingRewardVideoWindow\nWatchRewardVideoComplete",
                     c.thread);
        const eng::HostReply reply = host->Call(activity, "showRewardedVideo", {0});
        EXPECT_FALSE(reply.failed) << reply.error;
        // With a thread of its own, the activity may still be sending when Call returns. Without
        // this wait the take could come too early and find fewer than three messages.
        vm().AwaitReplies();
        const std::vector<eng::HostMessage> taken = host->TakeMessages();
        std::vector<std::string> names;
        for (const eng::HostMessage& m : taken) names.push_back(m.name);
        EXPECT_EQ(names, (std::vector<std::string>{"ShowLoadingRewardVideoWindow", "HideLoadingRewardVideoWindow",
                                                   "WatchRewardVideoComplete"}));
    }
}

}  // namespace
