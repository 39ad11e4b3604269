#pragma once

#include "game/foundation/Bridge.h"

#include <jni.h>

namespace shell {

/// Hands the game's commands to the static Java method `com.kp.callJava.Call.callJava`.
class JavaHost : public game::Host {
public:
    /// `env` belongs to the thread that runs the game.
    explicit JavaHost(JNIEnv* env) : env(env) {}

    /// Empty when the method is missing, throws or returns null.
    std::string call(std::string_view command) override;

private:
    jstring invoke(const std::string& command);

    JNIEnv* env;
};

/// A Java string as UTF-8; empty for null.
std::string toUtf8(JNIEnv* env, jstring text);

} // namespace shell
