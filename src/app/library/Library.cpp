// What Java sees of the game: the load handler, and the natives that it binds to the host class.

#include <jni.h>

#include <array>
#include <clocale>
#include <memory>
#include <optional>

#include "app/GAMEApplication.h"
#include "app/library/LibraryFolders.h"
#include "app/library/ResumeReporter.h"
#include "engine/base/Log.h"
#include "engine/base/LogFile.h"
#include "engine/jni/JniHost.h"
#include "engine/jni/JniString.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/scene/GameThread.h"
#include "services/GAMEAddition.h"

using namespace engine;

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

/// Waits here from the loading of the library until the game runs.
Application* waitingApplication = nullptr;

void initGameLibrary(JNIEnv& /*env*/) {
    logDebug("main", __func__);
    waitingApplication = new GAMEApplication;
}

DesktopPlatform::Options desktopOptions(JNIEnv& env, jstring language, jint width, jint height) {
    DesktopPlatform::Options options;
    if (language) options.language = languageOfCode(fromJavaString(env, language));
    if (width > 0 && height > 0) options.screen = Size{static_cast<float>(width), static_cast<float>(height)};
    return options;
}

/// The calling thread becomes the game thread. The game runs once for each loading of the library.
jboolean runGame(JNIEnv* env, jclass hostClass, jstring language, jint width, jint height, jstring saveFolder,
                 jboolean showsEveryLine) {
    if (!waitingApplication) return JNI_FALSE;
    std::optional<LogFile> log;
    DesktopPlatform desktop(desktopOptions(*env, language, width, height));
    JniHost javaHost(*env, hostClass);
    Runtime game(desktop, javaHost, libraryFolders(fromJavaString(*env, saveFolder)));
    // A game that is refused its save folder leaves the log of the one playing on it alone.
    if (!game.isSaveFolderHeldElsewhere()) log.emplace(logFile(), showsEveryLine != JNI_FALSE);
    std::unique_ptr<Application> application(std::exchange(waitingApplication, nullptr));
    if (!game.start(std::make_unique<ResumeReporter>(std::move(application)))) return JNI_FALSE;
    game.runLoop();
    return JNI_TRUE;
}

/// Where the game keeps its progress: the chosen folder, or else the game's own among the user's data.
jstring saveFolder(JNIEnv* env, jclass /*hostClass*/, jstring chosen) {
    return toJavaString(*env, libraryFolders(fromJavaString(*env, chosen)).save.string());
}

void writeLog(JNIEnv* env, jclass /*hostClass*/, jstring line) { logLine("%s", fromJavaString(*env, line).c_str()); }

void quitGame(JNIEnv* /*env*/, jclass /*hostClass*/) {
    postToGameThread([] { runtime().quit(); });
}

/// True once the purchase is on disk; false when the game has not taken it, and the host must hand it over again.
jboolean buyItemOk(JNIEnv* env, jclass /*hostClass*/, jstring productId, jstring orderId) {
    const bool taken = GAMEAddition::buyItemOK(fromJavaString(*env, productId), fromJavaString(*env, orderId));
    return taken ? JNI_TRUE : JNI_FALSE;
}

void buyItemFail(JNIEnv* env, jclass /*hostClass*/, jstring productId) {
    GAMEAddition::buyItemFail(fromJavaString(*env, productId));
}

void onSignInCallBack(JNIEnv* /*env*/, jclass /*hostClass*/) { GAMEAddition::onSignInCallBack(); }

void onVideoCompleteCallBack(JNIEnv* env, jclass /*hostClass*/, jstring itemKey, jboolean skipped) {
    GAMEAddition::onVideoCompleteCallBack(fromJavaString(*env, itemKey), skipped != JNI_FALSE);
}

JNINativeMethod native(const char* name, const char* signature, auto* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

[[nodiscard]] bool bindNatives(JNIEnv& env) {
    const std::array natives{
        native("runGame", "(Ljava/lang/String;IILjava/lang/String;Z)Z", runGame),
        native("saveFolder", "(Ljava/lang/String;)Ljava/lang/String;", saveFolder),
        native("writeLog", "(Ljava/lang/String;)V", writeLog),
        native("quitGame", "()V", quitGame),
        native("buyItemOk", "(Ljava/lang/String;Ljava/lang/String;)Z", buyItemOk),
        native("buyItemFail", "(Ljava/lang/String;)V", buyItemFail),
        native("onSignInCallBack", "()V", onSignInCallBack),
        native("onVideoCompleteCallBack", "(Ljava/lang/String;Z)V", onVideoCompleteCallBack),
    };
    jclass hostClass = env.FindClass(TARVEL_HOST_CLASS);
    return hostClass && env.RegisterNatives(hostClass, natives.data(), natives.size()) == JNI_OK;
}

}  // namespace

/// When it fails, `System.loadLibrary` throws the error that names the missing class or native.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    // Java has taken over the user's locale, in which a half may be written "0,5".
    std::setlocale(LC_NUMERIC, "C");

    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK || !bindNatives(*env)) return JNI_ERR;
    LogFile::holdLines();
    initGameLibrary(*env);
    return kJniVersion;
}
