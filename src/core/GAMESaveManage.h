#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/SaveIds.h"
#include "core/Service.h"

/// Reads and writes the stored settings. Nothing is cached, and every write is on disk when it returns. An id without
/// a key reads as the default and is never written.
class GAMESaveManage final : public Service<GAMESaveManage> {
public:
    struct Range {
        int lowest = 0;
        int highest = std::numeric_limits<int>::max();
    };
    static const Range kNotNegative;

    int getIntSave(GAME_SAVE_ID id, int defaultValue) const;
    /// Holds the value to its range, whatever has become of the stored one.
    int getIntSave(GAME_SAVE_ID id, int defaultValue, Range range) const;
    void setIntSave(GAME_SAVE_ID id, int value);

    float getFloatSave(GAME_SAVE_ID id, float defaultValue) const;
    void setFloatSave(GAME_SAVE_ID id, float value);

    bool getBoolSave(GAME_SAVE_ID id, bool defaultValue) const;
    void setBoolSave(GAME_SAVE_ID id, bool value);

private:
    friend Service;

    GAMESaveManage();

    const std::string* keyOf(GAME_SAVE_ID id) const;
    template <class T>
    T read(GAME_SAVE_ID id, T defaultValue) const;
    template <class T>
    void write(GAME_SAVE_ID id, T value);

    std::vector<std::string> _saveKeys;
    /// Values are stored as they are, not as scrambled text.
    bool _isPlainMode = false;
};

/// Short for `*GAMESaveManage::getInstance()`.
inline GAMESaveManage& saves() { return *GAMESaveManage::getInstance(); }
