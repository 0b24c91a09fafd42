#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Objects in the order they joined, not owned. They may join and leave while the roster is being called.
template <class T>
class Roster {
public:
    void add(T* member) { _members.push_back(member); }

    void remove(T* member) {
        if (const auto found = std::ranges::find(_members, member); found != _members.end()) *found = nullptr;
    }

    /// Those that join meanwhile are not called.
    template <class Visitor>
    void callEach(const Visitor& visit) {
        std::erase(_members, nullptr);
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (_members[i]) visit(*_members[i]);
        }
    }

private:
    std::vector<T*> _members;
};

}  // namespace engine
