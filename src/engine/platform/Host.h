#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

using HostArgument = std::variant<int, double, std::string>;

/// The static methods of the program that has loaded the library. A method's signature follows from its arguments.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    /// Calls a method without a result, and returns whether the host has it.
    virtual bool call(const std::string& method, const std::vector<HostArgument>& arguments) = 0;
    /// The answer of a boolean method without arguments; false when the host lacks it.
    virtual bool ask(const std::string& method) = 0;
};

Host& host();

}  // namespace engine
