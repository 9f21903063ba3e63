#pragma once
// The simulated host of a game played in a browser page, from the page's address: "country=Japan&attribution=1"
// (what follows the '?'). Each parameter is a line of the host scenario (docs/host-simulator.md); a country
// may be named by its key (Japan) as well as by the host's code (LANG_JP).
#include <optional>
#include <string>
#include <string_view>

// The scenario's text, or none with the fault in `error` (a parameter that cannot be a scenario line).
std::optional<std::string> ScenarioFromAddress(std::string_view query, std::string& error);
