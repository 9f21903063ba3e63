#pragma once
// The common part of every screen's text method: look the key's row up and set each label to its slot.
#include "i18n/text_table.h"
#include "platform/ui.h"

#include <initializer_list>
#include <optional>
#include <string_view>

// The labels are given in the table's slot order. Each is set to its whole text, replacing what it held.
// When no row lists the key nothing changes and the result is none; otherwise the texts are returned too,
// for the screen's composite labels.
std::optional<LocalizedTexts> ApplyTexts(const TextTable& table, std::string_view key,
                                         std::initializer_list<eng::Ref<eng::Text>> labels);
