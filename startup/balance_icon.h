#pragma once
// The end of the loading redraws the balance icon (MoneyManager.Show), which shows the cash layer when the
// host's attribution status switched it on. Nothing happens while the scene has no balance icon.
void RedrawBalanceIcon();
