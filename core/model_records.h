#pragma once
// The saved game's records read as the model's state, and the model's undo steps written back as records:
// the scene asks the model what a step does and stores its answer in the formats the store has always held.
#include "core/rules/game_model.h"
#include "save/saved_records.h"

class Public;


namespace model_records {

rules::UndoStep StepOf(const DataPlacePiece& record);
DataPlacePiece RecordOf(const rules::UndoStep& step);
// The money tables as loaded, the stored wallet (whole tokens, the reward count) and whether the cash layer is on.
rules::MoneyTables TablesOf(const Public& global);
rules::Wallet WalletOf(const Public& global);
rules::CashLayer CashOf(const Public& global);

}  // namespace model_records
