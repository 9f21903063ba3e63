// Every picture of the art catalogue: drawn, sized, shaped and deterministic. (bench_art_catalogue times the
// whole catalogue; build/tools/coral_art_sheet writes a contact sheet of it.)
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "presentation/art/art.h"

namespace {

struct Stats {
    int transparent = 0, opaque = 0, maxAlpha = 0;
    bool strayColour = false;  // colour left in a pixel that has no coverage
};

Stats Measure(const eng::Image& image) {
    Stats s;
    for (const eng::Rgba8& p : image.pixels) {
        if (p.a == 0) ++s.transparent;
        if (p.a >= 250) ++s.opaque;
        s.maxAlpha = std::max<int>(s.maxAlpha, p.a);
        if (p.a == 0 && (p.r | p.g | p.b)) s.strayColour = true;
    }
    return s;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The colour at the middle of a picture.
eng::Rgba8 Middle(const eng::Image& image) { return image.At(image.width / 2, image.height / 2); }

int Distance(eng::Rgba8 a, eng::Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class ArtCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const std::string& name : art::ArtNames()) images_->emplace(name, art::MakeArt(name));
    }
    static const eng::Image& Get(const std::string& name) { return images_->at(name); }

    static inline std::map<std::string, eng::Image>* images_ = new std::map<std::string, eng::Image>;
};

TEST_F(ArtCatalogue, EveryPictureIsDrawnWithItsShape) {
    ASSERT_GE(art::ArtNames().size(), 50u);
    // Pictures meant to be see-through everywhere: they dim or tint what lies under them.
    const std::set<std::string> translucent = {"cell_empty", "cell_highlight", "tray_slot", "particle_glow"};
    for (const std::string& name : art::ArtNames()) {
        SCOPED_TRACE(name);
        const eng::Image& image = Get(name);
        ASSERT_FALSE(image.Empty());
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
        EXPECT_LE(std::max(image.width, image.height), 1024);
        if (StartsWith(name, "block_") || StartsWith(name, "cell_")) {
            EXPECT_EQ(image.width, 128);
            EXPECT_EQ(image.height, 128);
        }
        const Stats s = Measure(image);
        EXPECT_FALSE(s.strayColour);
        if (name == "background") {
            EXPECT_EQ(s.opaque, static_cast<int>(image.pixels.size()));
            continue;
        }
        EXPECT_GT(s.transparent, 0) << "a sprite needs clear pixels around its shape";
        if (translucent.count(name)) {
            EXPECT_GT(s.maxAlpha, 10);
            EXPECT_LT(s.maxAlpha, 250);
        } else {
            EXPECT_GT(s.opaque, static_cast<int>(image.pixels.size()) / 200) << "too little solid colour";
        }
    }
}

TEST_F(ArtCatalogue, DrawingTwiceGivesTheSamePicture) {
    for (const std::string& name : art::ArtNames()) {
        SCOPED_TRACE(name);
        const eng::Image again = art::MakeArt(name);
        ASSERT_EQ(again.width, Get(name).width);
        EXPECT_TRUE(std::equal(again.pixels.begin(), again.pixels.end(), Get(name).pixels.begin(),
                               [](eng::Rgba8 a, eng::Rgba8 b) {
                                   return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
                               }));
    }
}

TEST_F(ArtCatalogue, BlockColoursAreDistinctAndFlatMatchesShaded) {
    std::vector<std::string> colours;
    for (const std::string& name : art::ArtNames())
        if (StartsWith(name, "block_3d_")) colours.push_back(name.substr(9));
    ASSERT_GE(colours.size(), 7u);
    colours.push_back("grey");
    auto shaded = [](const std::string& c) { return c == "grey" ? "block_grey" : "block_3d_" + c; };
    for (std::size_t i = 0; i < colours.size(); ++i) {
        SCOPED_TRACE(colours[i]);
        for (std::size_t j = i + 1; j < colours.size(); ++j)
            EXPECT_GT(Distance(Middle(Get(shaded(colours[i]))), Middle(Get(shaded(colours[j])))), 60) << colours[j];
        if (colours[i] == "grey") continue;
        // The flat block is the same colour as the shaded one, closer to it than to any other.
        const eng::Rgba8 flat = Middle(Get("block_2d_" + colours[i]));
        for (std::size_t j = 0; j < colours.size(); ++j) {
            if (j == i) continue;
            EXPECT_LT(Distance(flat, Middle(Get(shaded(colours[i])))), Distance(flat, Middle(Get(shaded(colours[j])))))
                << colours[j];
        }
    }
}

// The middle of a nine-slice picture is stretched, so it must hold no detail: along a row the middle columns
// are one colour, and down a column the middle rows change only gently.
TEST_F(ArtCatalogue, SlicedPicturesHaveNoDetailInTheirStretchedMiddle) {
    int sliced = 0;
    for (const std::string& name : art::ArtNames()) {
        const art::SliceBorders b = art::ArtSlices(name);
        if (!b.Sliced()) continue;
        ++sliced;
        SCOPED_TRACE(name);
        const eng::Image& image = Get(name);
        ASSERT_LT(b.left + b.right, image.width);
        ASSERT_LT(b.top + b.bottom, image.height);
        int worstAlongRow = 0, worstDownColumn = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = b.left + 1; x < image.width - b.right; ++x) {
                const eng::Rgba8 p = image.At(x, y), q = image.At(b.left, y);
                worstAlongRow = std::max({worstAlongRow, Distance(p, q), std::abs(p.a - q.a)});
            }
        for (int x = 0; x < image.width; ++x)
            for (int y = b.top + 1; y < image.height - b.bottom; ++y) {
                const eng::Rgba8 p = image.At(x, y), q = image.At(x, y - 1);
                worstDownColumn = std::max({worstDownColumn, Distance(p, q), std::abs(p.a - q.a)});
            }
        EXPECT_LE(worstAlongRow, 9);
        EXPECT_LE(worstDownColumn, 9);
    }
    EXPECT_GE(sliced, 8);
}

// A picture's padding marks where its rim ends: outside it, down the middle column, the rim; inside it a
// smooth inner area with no edges, where content goes.
TEST_F(ArtCatalogue, PaddingMarksTheInnerArea) {
    int padded = 0;
    for (const std::string& name : art::ArtNames()) {
        const int padding = art::ArtPadding(name);
        if (padding == 0) continue;
        ++padded;
        SCOPED_TRACE(name);
        const eng::Image& image = Get(name);
        ASSERT_LT(2 * padding + 16, std::min(image.width, image.height));
        const int x = image.width / 2;
        auto differs = [](eng::Rgba8 p, eng::Rgba8 q) { return Distance(p, q) + std::abs(p.a - q.a); };
        const eng::Rgba8 inner = image.At(x, padding + 8);
        EXPECT_GT(differs(image.At(x, padding / 2), inner), 20) << "no rim outside the padding";
        int edge = 0;
        for (int y = padding - 3; y <= padding + 3; ++y) edge = std::max(edge, differs(image.At(x, y), image.At(x, y - 1)));
        EXPECT_GT(edge, 12) << "the rim does not end at the padding";
        for (int y = padding + 9; y <= image.height / 2; ++y) EXPECT_LE(differs(image.At(x, y), image.At(x, y - 1)), 6) << y;
    }
    EXPECT_GE(padded, 4);
    EXPECT_EQ(art::ArtPadding("block_3d_coral"), 0);
}

TEST_F(ArtCatalogue, UnknownNamesGiveNothing) {
    for (const std::string name : {"", "block_3d_", "Block_3d_coral", "no_such_art"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(art::MakeArt(name).Empty());
        EXPECT_FALSE(art::ArtSlices(name).Sliced());
        EXPECT_EQ(art::ArtPadding(name), 0);
    }
}

}  // namespace
