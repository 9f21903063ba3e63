/*
 * Checks how a resource name becomes the text of a file under a root folder. The fixture builds a
 * small assets tree in a temporary folder and points the root at it, and the tests then load by
 * name and read the log for the misses and refusals. The root outlives a single test, so it is
 * saved before the change and put back afterwards.
 */
#include "platform/log.h"
#include "platform/resources.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = eng::Resources::Root();
        std::filesystem::create_directories(dir.Path() / "assets/JSON");
        Write("assets/JSON/EndlessMoney.json", "[[0,1]]");
        Write("assets/JSON/TokenMoney.txt", "1.5\n2.5");
        Write("assets/JSON/Both.json", "json");
        Write("assets/JSON/Both.txt", "txt");
        // Lies beside the assets folder, so "../secret" has a real file to reach and a refusal
        // cannot be mistaken for a plain miss.
        Write("secret.txt", "outside");
        eng::Resources::SetRoot(dir.File("assets"));
    }
    void TearDown() override { eng::Resources::SetRoot(saved); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.File(name)) << text; }

    TempDir dir;
    std::string saved;
};

TEST_F(ResourcesTest, DefaultRootIsTheAssetsFolder) { EXPECT_EQ(saved, CORAL_SOURCE_DIR "/assets"); }

TEST_F(ResourcesTest, FindsJsonThenTextThenTheBareName) {
    EXPECT_EQ(eng::Resources::LoadText("JSON/EndlessMoney"), "[[0,1]]");
    EXPECT_EQ(eng::Resources::LoadText("JSON/TokenMoney"), "1.5\n2.5");
    EXPECT_EQ(eng::Resources::LoadText("JSON/Both"), "json");
    EXPECT_EQ(eng::Resources::LoadText("JSON/Both.txt"), "txt");
    eng::LogCapture log;
    EXPECT_EQ(eng::Resources::LoadText("JSON/Missing"), std::nullopt);
    EXPECT_TRUE(log.Contains("No resource named"));
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderAreRefused) {
    // The explicit length of 20 keeps the zero byte and the ".x" behind it. Without it the string
    // would end after 17 characters as "JSON/EndlessMoney", a name that loads.
    const std::string bad[] = {
        "../secret", "JSON/../../secret", "..", "/etc/passwd", std::string("JSON/EndlessMoney\0.x", 20),
        "..\\secret", "",
    };
    for (const std::string& path : bad) {
        SCOPED_TRACE(path);
        eng::LogCapture log;
        EXPECT_EQ(eng::Resources::LoadText(path), std::nullopt);
        EXPECT_TRUE(log.Contains("Refusing the resource path"));
    }
    // A name that merely contains dots is fine.
    Write("assets/JSON/a..b.txt", "dots");
    EXPECT_EQ(eng::Resources::LoadText("JSON/a..b"), "dots");
}
}  // namespace
