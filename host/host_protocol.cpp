/*
 * Keeps one table of the host activity's methods and checks calls against it. FindHostMethod looks
 * a name up in the table, and ArgumentsMatch then compares a call's arguments with the signature
 * found. The table is built on first use and never changes, so a signature pointer stays valid.
 */
#include "host/host_protocol.h"

const std::vector<HostMethodSignature>& HostMethods() {
    using T = HostArgType;
    static const std::vector<HostMethodSignature> methods = {
        {HostMethod::getCountry, {}, HostResult::String},
        {HostMethod::getLanguage, {}, HostResult::String},
        {HostMethod::getAF, {}, HostResult::String},
        {HostMethod::showRewardedVideo, {T::Int}, HostResult::Nothing},
        {HostMethod::hideLoadingRewardVideoWindow, {}, HostResult::Nothing},
        {HostMethod::showInterstitialAd, {T::Int}, HostResult::Nothing},
        {HostMethod::LogEvent, {T::String, T::String}, HostResult::Nothing},
        {HostMethod::LogEventWithVersionCode, {T::String}, HostResult::Nothing},
        {HostMethod::LogEventForTrackLevel, {T::Int}, HostResult::Nothing},
        {HostMethod::LogEventForTrackLuckBalance, {T::Int, T::Float}, HostResult::Nothing},
        {HostMethod::webPageShow, {T::String}, HostResult::Nothing},
        {HostMethod::startVibrator, {T::LongArray, T::Int}, HostResult::Nothing},
    };
    return methods;
}

// The name must match exactly, case included; a name the table lacks gives null, so test the
// result before using it.
const HostMethodSignature* FindHostMethod(std::string_view name) {
    for (const HostMethodSignature& m : HostMethods())
        if (m.name == name) return &m;
    return nullptr;
}

bool ArgumentsMatch(const HostMethodSignature& signature, const eng::HostArgs& args) {
    if (args.size() != signature.args.size()) return false;
    // Compares the variant's index with the enumerator's number, without conversion: an Int (1)
    // given where a Float (2) is listed does not match.
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i].index() != static_cast<std::size_t>(signature.args[i])) return false;
    return true;
}
