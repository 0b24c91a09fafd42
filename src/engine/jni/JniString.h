#pragma once

#include <jni.h>

#include <string>

namespace engine {

// JNI's own conversions speak a dialect of UTF-8 that differs for NUL and beyond the basic plane, and must not be fed
// malformed bytes. These speak the standard one.

/// Call it within a `LocalFrame`. Null, with an exception pending, when Java has run out of memory.
jstring toJavaString(JNIEnv& env, const std::string& text);

/// Empty for null.
std::string fromJavaString(JNIEnv& env, jstring text);

}  // namespace engine
