#pragma once

#include "engine/EngineTest.h"

namespace engine {

struct BadFile {
    std::string bytes;
    /// A part of the line that it must cause.
    std::string fault;
};

inline std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

class BadFileTest : public EngineTest {
protected:
    /// Each file, and one that is missing, must log exactly one line with its path and its fault when it is loaded.
    void expectRefused(std::vector<BadFile> files, const std::function<void(const std::string& path)>& load) {
        for (std::size_t i = 0; i <= files.size(); ++i) {
            const std::string path = formatted("bad%zu", i);
            if (i < files.size()) _data.write(path, files[i].bytes);
            load(path);
            const std::string fault = i < files.size() ? files[i].fault : "missing";
            EXPECT_THAT(_log.take(), testing::ElementsAre(
                                         testing::AllOf(testing::StartsWith(path + ": "), testing::HasSubstr(fault))));
        }
    }
};

}  // namespace engine
