#pragma once

#include <cstdlib>
#include <filesystem>

namespace engine {

/// A fresh folder for an off-screen run, removed with all it holds when the run is over.
class TemporaryFolder final {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tarvellumbry-XXXXXX";
        if (mkdtemp(name.data())) _path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace engine
