#include "tests/support/temp_dir.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "coral_test_XXXXXX").string();
    // A test handed no folder would write its files wherever the path pointed, or nowhere.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern + ": " + std::strerror(errno));
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
