#pragma once
// Text resources by path under the assets folder ("JSON/EndlessMoney" finds assets/JSON/EndlessMoney.json
// or assets/JSON/EndlessMoney.txt or the bare name).
#include <optional>
#include <string>

namespace eng::Resources {
void SetRoot(const std::string& dir);
const std::string& Root();
std::optional<std::string> LoadText(const std::string& path);
}  // namespace eng::Resources
