#pragma once

#include <jni.h>

#include "engine/platform/Host.h"

namespace engine {

/// Calls the static methods of a Java class, on the thread that made it. No exception is ever left pending: a missing
/// method is passed over in silence, and one that throws is logged.
class JniHost final : public Host {
public:
    JniHost(JNIEnv& env, jclass hostClass) : _env(env), _class(hostClass) {}

    bool call(const std::string& method, const std::vector<HostArgument>& arguments) override;
    bool ask(const std::string& method) override;

private:
    jmethodID find(const std::string& method, const std::string& signature);
    /// Logs and clears what the method has thrown, and returns whether there was anything.
    bool catchException(const std::string& method);

    JNIEnv& _env;
    jclass _class;
};

}  // namespace engine
