#pragma once

/// A member of each popup that the level pauses for. It resumes the level when it dies, so the pause lasts exactly as
/// long as the popup does, however that goes away.
class LevelPause final {
public:
    LevelPause() = default;
    LevelPause(const LevelPause&) = delete;
    LevelPause& operator=(const LevelPause&) = delete;
    ~LevelPause();
};
