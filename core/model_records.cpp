/*
 * Translates between the stored records and the rules model, field by field and without changing
 * either source. StepOf and RecordOf mirror each other, so a new undo field has to be added to
 * both or it is lost on the way. The other functions gather the model's money inputs from Public.
 */
#include "core/model_records.h"

#include "save/public.h"

#include <algorithm>

namespace model_records {

rules::UndoStep StepOf(const DataPlacePiece& record) {
    rules::UndoStep step;
    step.show = record.blocksShowIndex;
    step.hide = record.blocksHideIndex;
    step.pieces = record.pieces;
    step.destroyLine = record.DestroyLine;
    return step;
}

DataPlacePiece RecordOf(const rules::UndoStep& step) {
    DataPlacePiece record;
    record.blocksShowIndex = step.show;
    record.blocksHideIndex = step.hide;
    record.pieces = step.pieces;
    record.DestroyLine = step.destroyLine;
    return record;
}

rules::MoneyTables TablesOf(const Public& global) {
    rules::MoneyTables tables;
    tables.currencyRows = global.MoneyInfo.size();
    // The smaller number wins: a count of 5 with 3 loaded rows copies 3, so the range never runs
    // past the end.
    const std::size_t tokens = std::min(global.TokenMoneyCount, global.TokenMoneyInfo.size());
    tables.tokens.assign(global.TokenMoneyInfo.begin(), global.TokenMoneyInfo.begin() + static_cast<std::ptrdiff_t>(tokens));
    return tables;
}

rules::Wallet WalletOf(const Public& global) {
    return {rules::WholeTokens(global.MoreIntMoney.TokenMoney()), global.localStorage.MaxLevel()};
}

rules::CashLayer CashOf(const Public& global) { return global.isWangzhuan ? rules::CashLayer::On : rules::CashLayer::Off; }

}  // namespace model_records
