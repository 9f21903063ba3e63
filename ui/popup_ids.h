#pragma once
// The ids the popups are registered and opened by, in one place: a popup opened by a misspelt id would only
// log that it does not exist.
namespace popup_id {
inline constexpr const char* kReward = "Wangzhuan";
inline constexpr const char* kGameOver = "gameOver";
inline constexpr const char* kAddProp = "AddProp";
inline constexpr const char* kLanguage = "Language";
inline constexpr const char* kSetting = "Setting";
inline constexpr const char* kWithdraw = "Withdraw";
}  // namespace popup_id
