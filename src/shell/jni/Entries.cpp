// The native methods of the Java class com.kp.callJava.JavaHelper. See docs/java-shell.md.

#include "engine/core/Log.h"
#include "shell/desktop/WindowedGame.h"
#include "shell/jni/JavaHost.h"

#include <vector>

extern "C" {

/// `static native int run(String[] options)`: the calling thread becomes the game's main thread until the game ends.
JNIEXPORT jint JNICALL Java_com_kp_callJava_JavaHelper_run(JNIEnv* env, jclass, jobjectArray options) {
    engine::log("main: started by the Java shell");
    std::vector<std::string> arguments{"crystal-runner"};
    for (jsize i = 0; options && i < env->GetArrayLength(options); ++i) {
        const auto option = static_cast<jstring>(env->GetObjectArrayElement(options, i));
        arguments.push_back(shell::toUtf8(env, option));
        env->DeleteLocalRef(option);
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    return shell::runInWindow(static_cast<int>(argv.size()), argv.data(), std::make_unique<shell::JavaHost>(env));
}

/// `static native void backAction(String message, String data)`, from any thread.
JNIEXPORT void JNICALL Java_com_kp_callJava_JavaHelper_backAction(JNIEnv* env, jclass, jstring message, jstring data) {
    game::Bridge::backAction(shell::toUtf8(env, message), shell::toUtf8(env, data));
}
}
