#pragma once
// A fresh folder under the system temp dir, removed with everything in it when the test ends.
#include <filesystem>
#include <string>

class TempDir {
public:
    // Throws (and so fails the test that wanted it) when no folder can be made there.
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
