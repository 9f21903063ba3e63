// The consent line and its links must be read by everyone before they agree: each key's link colour and
// the line's own colour keep 4.5:1 against the band behind them, over every pixel of the sea picture at
// the bottom of the screen where the line stands.
#include "i18n/countries.h"
#include "startup/consent_line.h"
#include "startup/textlink.h"
#include "tests/startup/startup_fixture.h"
#include "tests/support/contrast.h"

#include <string>

namespace {

eng::Color HexColor(std::string_view hex) { return eng::Color::FromHex(static_cast<unsigned>(std::stoul(std::string(hex), nullptr, 16))); }

TEST_F(StartupTest, TheConsentLineAndItsLinksStandOutFromWhatIsBehindThem) {
    LaunchWithLoading(Host::None);
    eng::GameObject* screen = loading->gameObject();
    const auto* background = screen->GetComponent<eng::UIImage>();
    ASSERT_TRUE(background && background->sprite);
    const eng::Image& sea = *background->sprite->image.Pixels();
    eng::GameObject* band = eng::Scene::Current().Find("ConsentBacking");
    ASSERT_NE(band, nullptr);
    const eng::Color backing = band->GetComponent<eng::UIImage>()->color;
    // The line stands in the lowest quarter of the screen, over the bottom quarter of the stretched picture.
    ASSERT_LT(band->position().y, screen->position().y - 0.25f * screen->GetComponent<eng::RectTransform>()->rect().height);

    auto worstAgainst = [&](const eng::Color& ink, bool withBand) {
        float worst = 1e9f;
        for (int y = sea.height * 3 / 4; y < sea.height; ++y)
            for (int x = 0; x < sea.width; ++x) {
                const eng::Color below = contrast::Of(sea.At(x, y));
                const eng::Color behind = withBand ? contrast::Over(backing, below) : below;
                worst = std::min(worst, contrast::Ratio(contrast::Over(ink, behind), behind));
            }
        return worst;
    };
    EXPECT_GE(worstAgainst(loading->privatyLabel->color, true), 4.5f) << "the line's own words";
    for (const Country& country : Countries()) {
        SCOPED_TRACE(std::string(country.key));
        EXPECT_GE(worstAgainst(HexColor(*ConsentLinkColor(country.key)), true), 4.5f);
    }
    // The check tells: the teal the Gulf keys had, straight on the sea, cannot be read.
    EXPECT_LT(worstAgainst(HexColor("098881"), false), 4.5f);
}

}  // namespace
