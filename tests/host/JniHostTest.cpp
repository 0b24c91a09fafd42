/*
 * Calls static Java methods through JniHost in a real Java machine and checks what arrives, what
 * is logged and what is returned. The Java class keeps the arguments it was given in a static
 * string, which heard reads back. Machine and class are shared by the tests, so a Java exception
 * left pending by one would spoil the next.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/jni/JniHost.h"
#include "engine/jni/JniString.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A process gets one Java machine, which warns on standard output of every misuse of JNI.
JNIEnv& java() {
    static JNIEnv* const env = [] {
        std::array options{JavaVMOption{const_cast<char*>("-Xcheck:jni")},
                           JavaVMOption{const_cast<char*>("-Djava.class.path=" FAULTY_HOST_JAR)}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data()};
        JavaVM* machine = nullptr;
        void* created = nullptr;
        // The environment it hands back belongs to the calling thread, so the tests must stay on
        // that thread.
        JNI_CreateJavaVM(&machine, &created, &arguments);
        return static_cast<JNIEnv*>(created);
    }();
    return *env;
}

class JniHostTest : public testing::Test {
protected:
    // With an exception pending, most JNI calls are not allowed, so each test must end without
    // one.
    ~JniHostTest() override { EXPECT_FALSE(java().ExceptionCheck()); }

    std::string heard() const {
        jfieldID field = java().GetStaticFieldID(_class, "heard", "Ljava/lang/String;");
        return fromJavaString(java(), static_cast<jstring>(java().GetStaticObjectField(_class, field)));
    }

    LogCapture _log;
    jclass _class = java().FindClass("FaultyHost");
    JniHost _host{java(), _class};
};

TEST_F(JniHostTest, ArgumentsArriveWhole) {
    EXPECT_EQ(heard(), "");
    // The zero byte and the cake are encoded differently in JNI's modified UTF-8 than in standard
    // UTF-8, so a plain copy of the bytes would damage them.
    for (const std::string& text : {""s, "gems25"s, "a\0b"s, "торт 蛋糕"s, "🍰"s}) {
        EXPECT_TRUE(_host.call("remember", {text, 0.5, -3}));
        EXPECT_EQ(heard(), text + "|0.5|-3");
    }
    EXPECT_TRUE(_host.ask("heardOneCharacter"));

    // A byte that is not valid UTF-8 arrives as the replacement character.
    _host.call("remember", {"\xff"s, 0.0, 0});
    EXPECT_EQ(heard(), "\uFFFD|0.0|0");
}

TEST_F(JniHostTest, AMissingMethodIsPassedOverInSilence) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(_host.call("buyItem", {"gems25"s}));
        // The method exists but takes other arguments, which counts as missing.
        EXPECT_FALSE(_host.call("remember", {1}));
        EXPECT_FALSE(_host.ask("isNativeADLoaded"));
    }
    EXPECT_THAT(_log.take(), IsEmpty());
}

TEST_F(JniHostTest, WhatAMethodThrowsIsLoggedAndCleared) {
    // True means that the method was found, even though it threw.
    EXPECT_TRUE(_host.call("fail", {}));
    EXPECT_FALSE(_host.ask("failToAnswer"));
    EXPECT_THAT(_log.take(), ElementsAre("the host's fail threw java.lang.IllegalStateException: no store",
                                         "the host's failToAnswer threw java.lang.StackOverflowError"));
}

}  // namespace
}  // namespace engine
