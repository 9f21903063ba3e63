/*
 * Checks the tick box every frame but moves it only when misplaced: with three children it belongs
 * at 0 or 2, and an unknown language counts as left-to-right.
 */
#include "startup/consent_row.h"

#include "i18n/countries.h"
#include "save/public.h"

void ConsentRow::LateUpdate() {
    eng::GameObject* box = tick.get();
    if (!box || box->parent() != gameObject()) return;
    const Country* country = FindCountry(Public::Instance().Language);
    const bool rightToLeft = country && country->direction == TextDirection::RightToLeft;
    const int wanted = rightToLeft ? gameObject()->childCount() - 1 : 0;
    if (box->GetSiblingIndex() != wanted) box->SetSiblingIndex(wanted);
}
