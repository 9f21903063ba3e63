/*
 * Fills a screen's labels from one row of a text table, pairing labels and slots by position. The
 * count check and the row lookup both come before the first label is touched, so a failure in
 * either leaves the screen as it was.
 */
#include "i18n/apply_texts.h"

#include "platform/log.h"

#include <string>

std::optional<LocalizedTexts> ApplyTexts(const TextTable& table, std::string_view key,
                                         std::initializer_list<eng::Ref<eng::Text>> labels) {
    if (labels.size() != table.slots().size()) {
        eng::Log::Error(std::string(table.screen()) + ": " + std::to_string(labels.size()) + " labels for " +
                        std::to_string(table.slots().size()) + " text slots; texts not set");
        return std::nullopt;
    }
    auto texts = table.Lookup(key);
    if (!texts) return std::nullopt;
    std::size_t slot = 0;
    for (const eng::Ref<eng::Text>& label : labels) {
        // An empty reference costs only its own slot: the index still advances, so later labels
        // keep their texts.
        if (eng::Text* text = label.get()) {
            text->SetText((*texts)[slot]);
        } else {
            eng::Log::Warning(std::string(table.screen()) + ": no label for the text slot " +
                              std::string(table.slots()[slot]));
        }
        ++slot;
    }
    return texts;
}
