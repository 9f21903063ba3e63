#pragma once
// The phone shapes the game is laid out for (a tall phone, the reference 9:16 phone and a tablet-like 3:4
// screen): the contact sheet's own list, so the checks cover exactly the shapes a person looks at.
#include "app/contact_sheet.h"

using PhoneShape = SheetShape;
inline constexpr const auto& kPhoneShapes = kSheetShapes;
