#pragma once

#include <jni.h>

namespace engine {

/// Releases the local references made during its life. The whole game runs inside one native call, so nothing else
/// would.
class LocalFrame final {
public:
    explicit LocalFrame(JNIEnv& env) : _env(env) { _env.PushLocalFrame(kCapacity); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { _env.PopLocalFrame(nullptr); }

private:
    static constexpr int kCapacity = 16;

    JNIEnv& _env;
};

}  // namespace engine
