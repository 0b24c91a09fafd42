/*
 * Converts text between C++ and Java by way of a byte array, and leaves the encoding to Java's own
 * String class.
 */
#include "engine/jni/JniString.h"

#include "engine/jni/LocalFrame.h"

namespace engine {
namespace {

constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kEncoding = "UTF-8";

}  // namespace

// Opens no frame of its own, since the returned reference would die with it; the caller's frame
// frees the temporaries.
jstring toJavaString(JNIEnv& env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(length);
    if (!bytes) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));

    jclass stringClass = env.FindClass(kStringClass);
    jmethodID decode = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(stringClass, decode, bytes, env.NewStringUTF(kEncoding)));
}

std::string fromJavaString(JNIEnv& env, jstring text) {
    if (!text) return {};
    // The result is a C++ string, so every reference made here can go with the frame.
    const LocalFrame frame(env);
    jmethodID encode = env.GetMethodID(env.FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, encode, env.NewStringUTF(kEncoding)));
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
        return {};
    }
    // Counts bytes, not characters: "é" takes two.
    const jsize length = env.GetArrayLength(bytes);
    std::string result(length, '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace engine
