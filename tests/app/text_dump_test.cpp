// The whole game's words for one country, as --dump-texts prints them for translators and checks.
#include "i18n/arabic_shaper.h"
#include "platform/json.h"

#include "run_coral.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

struct Dump {
    int status = -1;
    std::map<std::string, std::string> texts;  // "screen label" -> text
    std::set<std::string> screens;
    std::string error;                          // the first line that is not a full label record
};

Dump DumpTexts(const std::string& key) {
    Dump dump;
    const CoralRun run = Coral("--dump-texts " + key);
    dump.status = run.status;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        auto record = eng::ParseJson(line);
        if (!record || !record->is_object() || !(*record)["screen"].is_string() || !(*record)["label"].is_string() ||
            !(*record)["text"].is_string() || !(*record)["shown"].is_boolean()) {
            if (dump.error.empty()) dump.error = line;
            continue;
        }
        const std::string screen = (*record)["screen"];
        dump.screens.insert(screen);
        dump.texts[screen + " " + (*record)["label"].get<std::string>()] = (*record)["text"];
    }
    return dump;
}

TEST(TextDump, PrintsEveryScreensLabelsInTheKeysLanguage) {
    struct Expect {
        std::string label, text;
    };
    struct Case {
        std::string key;
        std::vector<Expect> labels;
    } cases[] = {
        {"Germany",
         {{"gameOver SafeArea/Panel/BtnReceive/Label", "Weiterspielen"},
          {"gameOver SafeArea/Panel/BtnReplay/Label", "Neu starten"},
          {"Turntable SafeArea/Panel/Title", "Gratis-Schritte"},
          {"Turntable SafeArea/Panel/BtnThanks/Label", "Nein, danke"}}},
        // Right to left: in display form, and the wheel's count at the left end of its line.
        {"Egypt",
         {{"gameOver SafeArea/Panel/BtnReceive/Label", ShapeArabic("متابعة")},
          {"gameOver SafeArea/Panel/BtnReplay/Label", ShapeArabic("البدء من جديد")},
          {"Turntable SafeArea/Panel/Title", ShapeArabic("خطوات مجانية")},
          {"Turntable SafeArea/Panel/Chances", "<b>\u0662\u0660</b>" + ShapeArabic("الدورات المتبقية اليوم: ")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Dump dump = DumpTexts(c.key);
        ASSERT_EQ(dump.status, 0);
        EXPECT_EQ(dump.error, "") << "every line is one label record";
        for (const char* screen : {"loading", "Agreement", "game", "tutorial", "gameOver", "Language", "Setting", "Wangzhuan",
                                   "AddProp", "Withdraw", "DoubleReward", "Turntable", "BindingCard"})
            EXPECT_TRUE(dump.screens.count(screen)) << screen;
        for (const Expect& e : c.labels) {
            SCOPED_TRACE(e.label);
            auto found = dump.texts.find(e.label);
            ASSERT_NE(found, dump.texts.end());
            EXPECT_EQ(found->second, e.text);
        }
    }
}

// The two dumps differ wherever a label has words: no label keeps another country's text.
TEST(TextDump, EachKeyGetsItsOwnWords) {
    const Dump german = DumpTexts("Germany");
    const Dump japanese = DumpTexts("Japan");
    ASSERT_EQ(german.status, 0);
    ASSERT_EQ(japanese.status, 0);
    EXPECT_EQ(german.texts.size(), japanese.texts.size()) << "the same labels, whatever the language";
    EXPECT_EQ(japanese.texts.at("Setting SafeArea/Panel/BtnPrivacy/Label"), "プライバシーポリシー");
    EXPECT_NE(german.texts.at("Agreement SafeArea/Panel/Title"), japanese.texts.at("Agreement SafeArea/Panel/Title"));
}

TEST(TextDump, ABadKeyIsRefusedWithAClearError) {
    struct Case {
        std::string args, mentions;
    } cases[] = {{"--dump-texts Narnia", "'Narnia'"}, {"--dump-texts america", "'america'"}, {"--dump-texts", "country key"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CoralRun run = Coral(c.args, Stderr::Keep);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.out.find("--dump-texts"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.mentions), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("{\"screen\""), std::string::npos) << "nothing is dumped";
    }
}

// Reading the words never opens or makes the player's store.
TEST(TextDump, LeavesTheDataFolderAlone) {
    const auto dir = std::filesystem::temp_directory_path() / ("coral-test-texts-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    EXPECT_EQ(Coral("--dump-texts Korea --data-dir " + dir.string()).status, 0);
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace

namespace {

// The contact sheet: the screens across, the three shapes down, each screen a quarter of its size.
TEST(TextDump, ContactSheetHoldsEveryScreenAtEachShape) {
#ifdef CORAL_HAVE_SDL
    const auto file = std::filesystem::temp_directory_path() / ("coral-test-sheet-" + std::to_string(getpid()) + ".png");
    ASSERT_EQ(Coral("--dump-texts Thailand --contact-sheet " + file.string()).status, 0);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[24] = {};
    ASSERT_EQ(std::fread(head, 1, sizeof head, f), sizeof head);
    std::fclose(f);
    std::filesystem::remove(file);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    const int width = be32(16), height = be32(20);
    // A picture of each of the 12 screens with words and of the 3 moments of play that show words of their
    // own (the armed hammer, a video wait, no video), each in a cell as wide as the widest shape's quarter
    // (1536 / 4), 16 apart.
    EXPECT_EQ(width, 16 + 15 * (384 + 16));
    EXPECT_EQ((width - 16) % (384 + 16), 0);
    EXPECT_EQ(height, 16 + 2340 / 4 + 16 + 1920 / 4 + 16 + 2048 / 4 + 16);
#else
    GTEST_SKIP() << "the contact sheet is drawn by the desktop front end, which this build lacks";
#endif
}

TEST(TextDump, ContactSheetOptionsAreChecked) {
    for (const char* args : {"--contact-sheet sheet.png", "--dump-texts Japan --contact-sheet sheet.jpg"}) {
        SCOPED_TRACE(args);
        const CoralRun run = Coral(args, Stderr::Keep);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.out.find("--contact-sheet"), std::string::npos) << run.out;
    }
}

}  // namespace
