#pragma once
// The game's one global state: the stored counters, the country key, the cash-layer switch, the money tables
// and amounts, the economy constants and a few flags of the start-up screens. Created on first use.
#include "save/local_storage.h"
#include "save/stored_money.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Text;
}

class Public {
public:
    static Public& Instance();
    // A fresh global state, as at launch, for a new store (tests start each case this way). The state is
    // renewed where it is, so references taken from Instance() before the call stay good and read it fresh.
    static void Reset();
    Public(const Public&) = delete;
    Public& operator=(const Public&) = delete;

    static constexpr std::size_t kTokenTableSize = 600;

    LocalStorage localStorage;
    std::string Language = "America";  // the country key
    bool isWangzhuan = false;          // the cash layer is on; set by the host each launch
    std::vector<MoreCountryMoney> MoneyInfo;              // currency reward table, empty until loaded
    std::array<float, kTokenTableSize> TokenMoneyInfo{};  // token table, all 0 until loaded
    std::size_t TokenMoneyCount = 0;  // entries of TokenMoneyInfo read from the token table
    cMoreIntMoney MoreIntMoney;
    int hasShowScore = 0;         // the player has rated the game
    std::string physicalAddTime;  // start of stamina regeneration; empty until it is known
    // The latest local time stamina and the wheel have counted from (epoch seconds), and the one last
    // stored; -1 until read (economy/forward_clock.h).
    long long latestTimeSeen = -1, latestTimeStored = -1;
    std::array<int, 16> event_LevelPoi{1, 2, 3, 4, 5, 7, 10, 15, 20, 30, 50, 100, 150, 200, 250, 300};
    std::array<int, 6> event_GameTime{1, 3, 5, 10, 20, 60};  // minutes

    // Launch values; only loadingPolicyShow is copied from the store (by the loading screen).
    static inline bool hasShowAgreement = false;
    static inline bool isATTUser = false;
    static inline int showScoreMark = 0;
    static inline bool loadingPolicyAgree = true;
    static inline int loadingPolicyShow = 0;

    // Where the published documents live: the build's settings (CORAL_PRIVACY_URL, CORAL_TERMS_URL).
    static inline const std::string privateStr = CORAL_PRIVACY_URL;
    static inline const std::string teamStr = CORAL_TERMS_URL;

    static constexpr int maxPhysicalNumber = 200;  // stamina regenerates up to here
    static constexpr int propReduceGold = 120;     // gold per placed rotated piece
    static constexpr int levelPassGold = 200;      // gold paid by the free-props video

    // A uniform value from min to max, both included, in steps of 10^-decimals (whole numbers when
    // decimals < 1). A reversed range gives min.
    static float GetRandom(float min, float max, int decimals);
    // The same with the uniform draw r in [0, 1] given.
    static float GetRandomAt(float r, float min, float max, int decimals);

    // The current token money in the currency of the current country key.
    float countryMoneyConvert() const;
    // The number in the general format, cut (not rounded) to `length` characters from `startX`, without a
    // full stop left at its end: 1234.5678 gives "1234.56" for 0 and 7.
    static std::string SubFloatToString(float number, int startX, int length);
    // The width a label needs for its current text, in its parent's units.
    static float tokenTextWidth(const eng::Text* text);

private:
    Public() = default;
};
