/*
 * Checks ParseCommandLine, whose result carries either the parsed options or an error text. The
 * first tests feed it full, empty and faulty argument lists. The later ones hold the option table,
 * the parser, the usage text and the README against each other, so an option added in one place
 * alone fails here.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(CommandLineTest, AcceptsEveryOptionWithItsValue) {
    // --headless has to be in this list: the faulty cases below show that --safe-area is refused
    // without it.
    auto r = ParseCommandLine({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--seed", "7", "--size",
                               "720x1280", "--host", "sim", "--autoplay", "--script", "s.txt", "--screenshot",
                               "out.png", "--bench", "--dump-state", "--dump-pieces", "--dump-prefs", "--dump-text-rules", "--safe-area",
                               "10,130,0,60", "--window-layout"});
    // Stops here on a refusal, since the lines below read through r.options.
    ASSERT_TRUE(r.options) << r.error;
    const CommandLine& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_EQ(o.host, CommandLine::HostKind::Simulator);
    EXPECT_TRUE(o.autoplay && o.bench && o.dumpState && o.dumpPieces && o.dumpPrefs && o.dumpTextRules && o.windowLayout);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.screenshotFile, "out.png");
    // The four numbers are read as left, top, right, bottom, so 10,130,0,60 puts 130 at the top.
    EXPECT_EQ(o.safeInsets.left, 10);
    EXPECT_EQ(o.safeInsets.top, 130);
    EXPECT_EQ(o.safeInsets.right, 0);
    EXPECT_EQ(o.safeInsets.bottom, 60);
}

TEST(CommandLineTest, DefaultsWhenNothingIsGiven) {
    auto r = ParseCommandLine({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    // Without --frames the value is absent, which is not the same as a count of 0.
    EXPECT_FALSE(r.options->frames);
    EXPECT_EQ(r.options->width, 1080);
    EXPECT_EQ(r.options->height, 2340);
    EXPECT_EQ(r.options->host, CommandLine::HostKind::None);
}

TEST(CommandLineTest, BadValuesNameTheirOption) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // The numbers fail in different ways: negative, followed by letters, or too large for the
    // type. A size fails with one part missing, with zeros, or with a side of 100000. Safe areas
    // fail with three or five numbers, a negative one, or a top of 1300 where 130 is accepted. The
    // last two cases are well formed but refused when given alone.
    const Case cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12abc"}, "--frames"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--seed", "x"}, "--seed"},
        {{"--size", "1080"}, "--size"},
        {{"--size", "0x0"}, "--size"},
        {{"--size", "100000x2"}, "--size"},
        {{"--host", "android"}, "--host"},
        {{"--screenshot", "shot.jpg"}, "--screenshot"},
        {{"--data-dir"}, "--data-dir"},
        {{"--wat"}, "--wat"},
        {{"--headless", "--safe-area", "0,130,0"}, "--safe-area"},
        {{"--headless", "--safe-area", "0,130,0,60,5"}, "--safe-area"},
        {{"--headless", "--safe-area", "0,-1,0,60"}, "--safe-area"},
        {{"--headless", "--safe-area", "0,1300,0,60"}, "--safe-area"},
        {{"--safe-area", "0,130,0,60"}, "--safe-area"},
        {{"--window-layout"}, "--window-layout"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.options);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        // The error has to stay on a single line, whatever the argument was.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line";
    }
}


// The option list is the parser's only source: an option listed but never read, or read but missing from
// the usage, is a fault one of them would hide.
TEST(CommandLineTest, EveryListedOptionIsReadAndShownInTheUsage) {
    const std::string& usage = CommandLineUsage();
    for (const CommandLineOption& option : CommandLineOptions()) {
        SCOPED_TRACE(option.name);
        std::vector<std::string> args;
        // An option that only counts inside another one is preceded by that option and a value for
        // it, or the parser could refuse it for its place and not reach it.
        if (option.within) args.push_back(option.within), args.push_back("America");
        args.push_back(option.name);
        // "x" need not be a valid value. The parser may refuse it, as it does for --seed, because
        // only the "unknown option" and "not handled" errors fail this test.
        if (option.value) args.push_back("x");
        const CommandLineResult r = ParseCommandLine(args);
        EXPECT_EQ(r.error.find("unknown option"), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find("not handled"), std::string::npos) << r.error;
        // The closing bracket is left off, so the usage may go on after the value. An option
        // without a value is looked for as its name after the opening bracket.
        const std::string shown = std::string("[") + option.name + (option.value ? std::string(" ") + option.value : "");
        EXPECT_NE(usage.find(shown), std::string::npos) << usage;
    }
    EXPECT_TRUE(ParseCommandLine({"--help"}).options->help);
    EXPECT_TRUE(ParseCommandLine({"-h"}).options->help);
    std::istringstream lines(usage);
    // Keeps each usage line to 110 characters at most; the README block below has to match these
    // lines exactly.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 110u) << line;
    // rfind with position 0 can match only at the very start, so this asks whether the usage
    // begins with that text.
    EXPECT_EQ(usage.rfind("usage: coral [--headless]", 0), 0u) << usage;
}

// The README's block under "Command line" is the usage the game prints for --help, word for word.
TEST(CommandLineTest, TheReadmeShowsTheUsageTheGamePrints) {
    // The path comes from the build's source directory, so the test does not depend on where it is
    // run from.
    std::ifstream file(std::string(CORAL_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(file) << "README.md not found in " << CORAL_SOURCE_DIR;
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    // The line breaks on both sides make this match the whole heading line and not a mention of it
    // within a sentence or a longer heading.
    const std::size_t section = readme.find("\n## Command line\n");
    ASSERT_NE(section, std::string::npos) << "the README has no Command line section";
    // Only a bare fence matches here: a block opened with a language name after the backticks
    // would not be found at its opening line.
    const std::size_t open = readme.find("```\n", section);
    ASSERT_NE(open, std::string::npos) << "the Command line section has no block";
    // The 4 skips the three backticks and the line break, so the search cannot find the opening
    // fence again.
    const std::size_t close = readme.find("```", open + 4);
    ASSERT_NE(close, std::string::npos) << "the Command line block is not closed";
    // With the fences at 100 and 150, this takes 46 characters from 104 on, up to the line break
    // before the closing fence. The usage must therefore end in a line break too.
    EXPECT_EQ(readme.substr(open + 4, close - open - 4), CommandLineUsage())
        << "paste the output of build/coral --help into the README's Command line block";
}

}  // namespace
