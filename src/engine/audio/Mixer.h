#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

struct SoundFile {
    std::string name;
    /// Nothing when the file is missing.
    std::optional<std::filesystem::path> location;
};

/// The open sound device and the sounds that have been loaded for it. Its calls may take longer than a frame.
class Mixer final {
public:
    /// Null, with the reason logged, when there is no device.
    [[nodiscard]] static std::unique_ptr<Mixer> open();

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Null for a file that cannot be played.
    _Mix_Music* music(const SoundFile& file);
    Mix_Chunk* effect(const SoundFile& file);

private:
    std::map<std::string, _Mix_Music*> _music;
    std::map<std::string, Mix_Chunk*> _effects;
};

}  // namespace engine
