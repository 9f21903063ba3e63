#pragma once
// The money amounts kept in the preference store, and one row of the currency reward table. Both belong
// to the global state (save/public.h); the reward economy fills and reads them.
#include <string>

// A float in the preference store: a read takes the stored value when there is one, else the last set.
class StoredAmount {
public:
    explicit StoredAmount(const char* key) : key_(key) {}
    StoredAmount(const StoredAmount&) = delete;
    StoredAmount& operator=(const StoredAmount&) = delete;

    float Get() const;
    void Set(float value);
    const char* Key() const { return key_; }

    operator float() const { return Get(); }
    StoredAmount& operator=(float value) {
        Set(value);
        return *this;
    }
    StoredAmount& operator+=(float delta) {
        Set(Get() + delta);
        return *this;
    }

private:
    const char* key_;
    mutable float value_ = 0;  // refreshed from the store on every read
};

// Token money and the running totals in real currencies. Nothing ever lowers them.
class cMoreIntMoney {
public:
    StoredAmount TokenMoney{"TokenMoney"};
    StoredAmount USD{"MoneyUSD"};
    StoredAmount JPY{"MoneyJPY"};
    StoredAmount KRW{"MoneyKRW"};
    StoredAmount RUB{"MoneyRUB"};
    StoredAmount BRL{"MoneyBRL"};
    StoredAmount THB{"MoneyTHB"};
    StoredAmount PHP{"MoneyPHP"};
    StoredAmount IDR{"MoneyIDR"};
    StoredAmount MXI{"MoneyMXI"};
    StoredAmount VND{"MoneyVND"};
    StoredAmount FRF{"MoneyFRF"};
    StoredAmount DEM{"MoneyDEM"};
};

// One row of the currency reward table: what the reward with that reward count pays in each currency.
struct MoreCountryMoney {
    int id = 0;
    float USD = 0, JPY = 0, KRW = 0, RUB = 0, BRL = 0, THB = 0, PHP = 0, IDR = 0, MXI = 0, VND = 0;
    float FRF = 0, DEM = 0;  // never filled from the table
};
