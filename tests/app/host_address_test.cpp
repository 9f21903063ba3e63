// A page's address becomes the simulated host's scenario: what a player or a tester types after the '?'
// must either make the lines they meant or be refused with a reason, never slip in other settings.
#include "app/host_address.h"
#include "host/host_scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HostAddressTest, MakesOneScenarioLinePerParameter) {
    struct Case {
        std::string query, scenario;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"attribution=1", "attribution = 1\n"},
        {"country=Japan&attribution=1", "country = LANG_JP\nattribution = 1\n"},
        {"country=LANG_JP", "country = LANG_JP\n"},        // a host code stays as it is
        {"country=Atlantis", "country = Atlantis\n"},      // not a key: the host sends it as it is
        {"language=pt%2DBR", "language = pt-BR\n"},
        {"videos=success+fail", "videos = success fail\n"},
        {"&&attribution=0&", "attribution = 0\n"},
        {"attribution", "attribution = \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::string error;
        const auto scenario = ScenarioFromAddress(c.query, error);
        ASSERT_TRUE(scenario) << error;
        EXPECT_EQ(*scenario, c.scenario);
    }
}

TEST(HostAddressTest, RefusesWhatCannotBeAScenarioLine) {
    struct Case {
        std::string query, why;
    };
    const std::vector<Case> cases = {
        {"attribution=1%0Acountry=LANG_JP", "control character"},  // a line break would add a setting
        {"attribution=%0D", "control character"},
        {"Country=Japan", "not a host scenario setting"},
        {"=1", "not a host scenario setting"},
        {"a%20b=1", "not a host scenario setting"},
        {"attribution=%4", "broken %-escape"},
        {"attribution=%zz", "broken %-escape"},
        {"country=IndiaEnglish", "no host code of its own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::string error;
        EXPECT_FALSE(ScenarioFromAddress(c.query, error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

TEST(HostAddressTest, TheScenarioReadsBackAsTheAddressSaid) {
    std::string error;
    const auto text = ScenarioFromAddress("country=Egypt&attribution=0&attribution_after=3", error);
    ASSERT_TRUE(text) << error;
    const auto scenario = ParseHostScenario(*text, error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->country, "LANG_EG");
    EXPECT_EQ(scenario->attribution, "0");
    EXPECT_DOUBLE_EQ(scenario->attributionAfterSeconds, 3);
}

}  // namespace
