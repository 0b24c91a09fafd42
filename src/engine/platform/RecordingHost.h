#pragma once

#include <map>
#include <utility>

#include "engine/platform/Host.h"

namespace engine {

/// The host of an off-screen run: it has every method, notes each use, and answers as it is told to.
class RecordingHost final : public Host {
public:
    struct Call {
        std::string method;
        std::vector<HostArgument> arguments;
        bool isQuestion = false;
    };

    void setAnswer(const std::string& method, bool answer) { _answers[method] = answer; }
    /// The calls and questions since the last time.
    std::vector<Call> takeCalls() { return std::exchange(_calls, {}); }

    bool call(const std::string& method, const std::vector<HostArgument>& arguments) override {
        _calls.push_back({method, arguments});
        return true;
    }

    bool ask(const std::string& method) override {
        _calls.push_back({method, {}, true});
        return _answers[method];
    }

private:
    std::map<std::string, bool> _answers;
    std::vector<Call> _calls;
};

}  // namespace engine
