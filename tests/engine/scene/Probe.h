#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace engine {

using Diary = std::vector<std::string>;

/// A node that writes down what happens to it, and does what it is told to at that moment.
class Probe final : public Node {
public:
    Probe(Diary& diary, std::string name) : _diary(diary) { setName(std::move(name)); }
    ~Probe() override { note("dies"); }

    void when(const std::string& happening, Callback reaction) { _reactions[happening] = std::move(reaction); }
    Callback noting(std::string happening) {
        return [this, happening = std::move(happening)] { note(happening); };
    }

    void update(float /*seconds*/) override { note("updates"); }

private:
    void onEnter() override { note("enters"); }
    void onEnterFinished() override { note("has entered"); }
    void onExitStarted() override { note("will exit"); }
    void onExit() override { note("exits"); }

    void note(const std::string& happening) {
        _diary.push_back(name() + " " + happening);
        if (_reactions.contains(happening)) _reactions[happening]();
    }

    Diary& _diary;
    std::map<std::string, Callback> _reactions;
};

/// Comes first among a fixture's bases, so that the diary outlives the engine and its nodes.
class DiaryKeeper {
protected:
    Probe* probe(const char* name) { return make<Probe>(_diary, name); }
    /// The entries since the last call.
    Diary happened() { return std::exchange(_diary, {}); }

    Diary _diary;
};

}  // namespace engine
