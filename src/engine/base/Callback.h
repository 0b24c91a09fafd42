#pragma once

#include <functional>

namespace engine {

using Callback = std::function<void()>;

}  // namespace engine
