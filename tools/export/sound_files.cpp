// Writes every synthesised sound as a WAV file (16-bit PCM), named by its id, for listening to them.
// Usage: coral_sound_files FOLDER
#include "presentation/art/sounds.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool WriteWav(const eng::AudioClip& clip, const std::string& path) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36. A clip
    // of 1,000 samples has 2,000 data bytes, and 2,036 is written here.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(clip.channels));
    u32(static_cast<std::uint32_t>(clip.sampleRate));
    u32(static_cast<std::uint32_t>(clip.sampleRate * clip.channels * 2));
    // Bytes in one frame across the channels: 2 for mono, 4 for stereo.
    u16(static_cast<std::uint16_t>(clip.channels * 2));
    u16(16);
    f.write("data", 4);
    u32(bytes);
    f.write(reinterpret_cast<const char*>(clip.samples.data()), bytes);
    // Stream errors stick, so this one test also catches a file that failed to open.
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    std::error_code ec;
    // A folder that already exists is no error, so the tool can be run again into the same place.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "coral_sound_files: cannot create %s (%s)\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    for (const std::string& id : art::SoundNames()) {
        const std::string path = dir + "/" + id + ".wav";
        // The first failure ends the run with exit code 1; files written before it stay in the
        // folder.
        if (!WriteWav(art::MakeSound(id), path)) {
            std::fprintf(stderr, "coral_sound_files: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
