/*
 * Turns a method's name and a list of variant arguments into a call of a static Java method. The
 * kinds of the arguments give the signature for the lookup, then the values are converted and
 * passed on. Both public methods work inside a local frame, which frees the references made on the
 * way.
 */
#include "engine/jni/JniHost.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/jni/JniString.h"
#include "engine/jni/LocalFrame.h"

namespace engine {
namespace {

std::string signatureOf(const std::vector<HostArgument>& arguments) {
    // In the order of the variant's alternatives, since `index()` picks the entry: an int and a
    // string give "(ILjava/lang/String;)V".
    constexpr std::array<const char*, std::variant_size_v<HostArgument>> kTypes{"I", "D", "Ljava/lang/String;"};
    std::string signature = "(";
    for (const HostArgument& argument : arguments) signature += kTypes[argument.index()];
    return signature + ")V";
}

jvalue toJava(JNIEnv& env, const HostArgument& argument) {
    if (const auto* number = std::get_if<int>(&argument)) return {.i = *number};
    if (const auto* number = std::get_if<double>(&argument)) return {.d = *number};
    return {.l = toJavaString(env, std::get<std::string>(argument))};
}

// Calls into Java, so no exception may be pending on entry. A `toString` that itself throws yields
// a fixed text.
std::string describe(JNIEnv& env, jthrowable exception) {
    jmethodID toString = env.GetMethodID(env.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    jobject text = env.CallObjectMethod(exception, toString);
    if (!env.ExceptionCheck()) return fromJavaString(env, static_cast<jstring>(text));
    env.ExceptionClear();
    return "an exception";
}

}  // namespace

bool JniHost::call(const std::string& method, const std::vector<HostArgument>& arguments) {
    const LocalFrame frame(_env);
    jmethodID id = find(method, signatureOf(arguments));
    if (!id) return false;

    std::vector<jvalue> values;
    for (const HostArgument& argument : arguments) {
        values.push_back(toJava(_env, argument));
        // Making a Java string can throw, and the call must not go ahead with that pending. The
        // host does have the method, hence true.
        if (catchException(method)) return true;
    }
    _env.CallStaticVoidMethodA(_class, id, values.data());
    catchException(method);
    return true;
}

bool JniHost::ask(const std::string& method) {
    const LocalFrame frame(_env);
    jmethodID id = find(method, "()Z");
    if (!id) return false;

    const jboolean answer = _env.CallStaticBooleanMethod(_class, id);
    // After a throw the answer means nothing, so it counts as false.
    return !catchException(method) && answer != JNI_FALSE;
}

jmethodID JniHost::find(const std::string& method, const std::string& signature) {
    jmethodID id = _env.GetStaticMethodID(_class, method.c_str(), signature.c_str());
    // A failed lookup leaves a Java error pending, which would upset the next JNI call.
    if (!id) _env.ExceptionClear();
    return id;
}

bool JniHost::catchException(const std::string& method) {
    if (!_env.ExceptionCheck()) return false;
    jthrowable exception = _env.ExceptionOccurred();
    _env.ExceptionClear();
    logWarning("the host's %s threw %s", method.c_str(), describe(_env, exception).c_str());
    return true;
}

}  // namespace engine
