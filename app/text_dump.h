#pragma once
// Every word the game shows in one country's language, read off the scene after each screen's and popup's
// text method ran: for translators, and for checks that read the whole game's words without playing it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Text;
}

enum class LabelShown { No, Yes };

struct DumpedLabel {
    std::string screen;  // the screen, popup or view the label belongs to
    std::string path;    // object names from that screen down to the label, joined by '/'
    std::string text;    // as set on the label, right-to-left rows already in display form
    LabelShown shown = LabelShown::No;  // whether the label shows while its screen is open
};

// Builds a scene of its own on a store kept in memory (the player's store is never opened), opens every
// screen, popup and view in turn with `countryKey` as the player's country, and collects their labels.
// The key must be one of the game's country keys. `visit`, when given, sees each label as it is collected,
// while its screen is open and laid out, for checks of how its words sit in it.
// `opened`, when given, is called with each screen's name while it is open and laid out, before its
// labels are read (for a picture of it).
using LabelVisitor = std::function<void(const DumpedLabel&, const eng::Text&)>;
using ScreenVisitor = std::function<void(const std::string& screen)>;
std::vector<DumpedLabel> CollectTexts(std::string_view countryKey, int width, int height, const LabelVisitor& visit = nullptr,
                                      const ScreenVisitor& opened = nullptr);

// One JSON object a line: {"screen":..,"label":..,"text":..,"shown":..}.
std::string DumpTextsJsonLines(const std::vector<DumpedLabel>& labels);
