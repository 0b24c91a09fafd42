#pragma once

#include <utility>

/// A member of each popup that the level pauses for. It resumes the level when it dies, so the pause lasts exactly as
/// long as the popup does, however that goes away. It may be handed on to a popup that takes the other's place.
class LevelPause final {
public:
    LevelPause() = default;
    LevelPause(LevelPause&& other) noexcept : _isHeld(std::exchange(other._isHeld, false)) {}
    LevelPause& operator=(LevelPause&&) = delete;
    ~LevelPause();

private:
    bool _isHeld = true;
};
