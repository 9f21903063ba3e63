/*
 * Finds and reads text files below one root folder. LoadText first checks the path by its spelling
 * alone, then hands candidates to ReadFile until one yields text. The root is shared by all
 * callers and read afresh on each load, so SetRoot affects later loads only. Failure is an empty
 * optional, not an exception thrown by this code.
 */
#include "platform/resources.h"

#include "platform/log.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace eng::Resources {
namespace {
// Larger than any text the game ships; anything bigger is not ours.
constexpr std::uintmax_t kMaxTextBytes = 16 * 1024 * 1024;

std::string& RootDir() {
    static std::string root = CORAL_ASSET_DIR;
    return root;
}

// A resource path is data: it names a file under the root and never leaves it.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos ||
        path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        // The last part has no slash, so npos is capped to the length. "a/../b" is refused at its
        // second part, while "a..b" is a plain name and passes.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing file is silent because LoadText still has other extensions to try.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxTextBytes) {
        Log::Warning("[Resources] Skipping " + file.string() + ": too large or unreadable");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}
}  // namespace

void SetRoot(const std::string& dir) { RootDir() = dir; }
const std::string& Root() { return RootDir(); }

std::optional<std::string> LoadText(const std::string& path) {
    if (!IsSafeRelativePath(path)) {
        // c_str() cuts the logged text at an embedded NUL.
        Log::Warning("[Resources] Refusing the resource path \"" + std::string(path.c_str()) +
                     "\": only plain paths under the assets folder are allowed");
        return std::nullopt;
    }
    const std::filesystem::path base = std::filesystem::path(Root()) / path;
    for (const char* extension : {".json", ".txt", ""}) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces, so "v1.2" tries "v1.2.json" first.
        candidate += extension;
        if (auto text = ReadFile(candidate)) return text;
    }
    Log::Warning("[Resources] No resource named \"" + path + "\" under " + Root());
    return std::nullopt;
}

}  // namespace eng::Resources
