#pragma once

#include "engine/files/Json.h"

namespace engine {

/// A parsed JSON file, and the first fault that the parser or a reader has found in it. It logs only when asked to.
class JsonFile final {
public:
    explicit JsonFile(std::string path);
    JsonFile(const JsonFile&) = delete;
    JsonFile& operator=(const JsonFile&) = delete;

    /// Vacant when the file does not parse.
    Json root() { return {*this, _root, {}}; }
    /// The parser's error code, or 0. A missing file counts as an empty one.
    int parseError() const { return _parseError; }

    bool isSound() const { return _fault.empty(); }
    /// As `isSound`, but a fault is logged with the file's path.
    [[nodiscard]] bool verify() const;

private:
    friend class Json;

    void reject(const std::string& fault);

    std::string _path;
    Value _root;
    int _parseError = 0;
    std::string _fault;
};

}  // namespace engine
