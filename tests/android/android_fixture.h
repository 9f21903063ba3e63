#pragma once
// The Android transport over the stand-in activity in the test process's Java VM. Every test starts from a
// fresh activity and an empty message queue, and ends with no Java exception pending and nothing printed by
// the VM's JNI checks.
#include "host/host_protocol.h"
#include "platform/android/android_host.h"
#include "platform/host.h"
#include "platform/log.h"
#include "tests/android/java_vm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class AndroidHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(vm().startError().empty()) << vm().startError();
        eng::Log::SetConsoleEnabled(false);
        vm().Reset();
        std::string error;
        host = android_host::MakeAndroidHost(error);
        ASSERT_TRUE(host) << error;
        host->TakeMessages();  // what an earlier test left
        std::optional<eng::HostObject> found =
            host->ReadStaticField("com.coralblocks.game.SdkActivity", std::string(HostMethod::activityField), error);
        ASSERT_TRUE(found) << error;
        activity = *found;
    }
    void TearDown() override {
        if (!vm().env()) return;
        vm().AwaitReplies();
        host.reset();
        EXPECT_FALSE(vm().env()->ExceptionCheck()) << "a Java exception was left pending";
        vm().env()->ExceptionClear();
        const std::string printed = vm().TakeOutput();
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed.substr(0, 2000);
        EXPECT_EQ(printed.find("FATAL"), std::string::npos) << printed.substr(0, 2000);
    }

    static JavaVm& vm() { return JavaVm::Get(); }
    bool ExceptionPending() const { return vm().env()->ExceptionCheck(); }

    std::unique_ptr<eng::HostTransport> host;
    eng::HostObject activity = 0;
};
