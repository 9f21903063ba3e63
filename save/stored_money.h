#pragma once
// The money amounts kept in the preference store, and one row of the currency reward table. Both belong
// to the global state (save/public.h); the reward economy fills and reads them.

// The largest money amount kept: far beyond what every reward of the tables pays in any currency, and
// small enough that no sum of rewards on top of it reaches a float's infinity.
inline constexpr float kAmountMax = 1e15f;

// A float in the preference store: a read takes the stored value when there is one, else the last set.
// A stored value outside 0 to kAmountMax (a damaged or edited store) reads as the nearest of them, or 0
// when it is not a number, with one log line; nothing outside that range is ever stored.
class StoredAmount {
public:
    explicit StoredAmount(const char* key) : key_(key) {}
    StoredAmount(const StoredAmount&) = delete;
    StoredAmount& operator=(const StoredAmount&) = delete;

    float Get() const;
    // False, with a log line and the amount kept as it was, for a value outside 0 to kAmountMax (one that
    // is not finite among them).
    bool Set(float value);

private:
    const char* key_;
    mutable float value_ = 0;  // refreshed from the store on every read
    mutable bool outOfRangeLogged_ = false;
};

// Token money and the running totals in real currencies. Nothing ever lowers them.
class cMoreIntMoney {
public:
    float TokenMoney() const { return tokenMoney_.Get(); }
    void SetTokenMoney(float v) { tokenMoney_.Set(v); }
    float USD() const { return usd_.Get(); }
    void SetUSD(float v) { usd_.Set(v); }
    float JPY() const { return jpy_.Get(); }
    void SetJPY(float v) { jpy_.Set(v); }
    float KRW() const { return krw_.Get(); }
    void SetKRW(float v) { krw_.Set(v); }
    float RUB() const { return rub_.Get(); }
    void SetRUB(float v) { rub_.Set(v); }
    float BRL() const { return brl_.Get(); }
    void SetBRL(float v) { brl_.Set(v); }
    float THB() const { return thb_.Get(); }
    void SetTHB(float v) { thb_.Set(v); }
    float PHP() const { return php_.Get(); }
    void SetPHP(float v) { php_.Set(v); }
    float IDR() const { return idr_.Get(); }
    void SetIDR(float v) { idr_.Set(v); }
    float MXI() const { return mxi_.Get(); }
    void SetMXI(float v) { mxi_.Set(v); }
    float VND() const { return vnd_.Get(); }
    void SetVND(float v) { vnd_.Set(v); }
    float FRF() const { return frf_.Get(); }
    void SetFRF(float v) { frf_.Set(v); }
    float DEM() const { return dem_.Get(); }
    void SetDEM(float v) { dem_.Set(v); }

private:
    StoredAmount tokenMoney_{"TokenMoney"}, usd_{"MoneyUSD"}, jpy_{"MoneyJPY"}, krw_{"MoneyKRW"}, rub_{"MoneyRUB"},
        brl_{"MoneyBRL"}, thb_{"MoneyTHB"}, php_{"MoneyPHP"}, idr_{"MoneyIDR"}, mxi_{"MoneyMXI"}, vnd_{"MoneyVND"},
        frf_{"MoneyFRF"}, dem_{"MoneyDEM"};
};

// One row of the currency reward table: what the reward with that reward count pays in each currency.
struct MoreCountryMoney {
    int id = 0;
    float USD = 0, JPY = 0, KRW = 0, RUB = 0, BRL = 0, THB = 0, PHP = 0, IDR = 0, MXI = 0, VND = 0;
    float FRF = 0, DEM = 0;  // never filled from the table
};
