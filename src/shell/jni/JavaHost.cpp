#include "shell/jni/JavaHost.h"

namespace shell {
namespace {

/// Frees the local references made while it lives. The game runs inside one native call, so nothing else ever would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env(env) { env->PushLocalFrame(kReferences); }
    ~LocalFrame() { env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint kReferences = 4;
    JNIEnv* env;
};

bool clearException(JNIEnv* env) {
    const bool wasThrown = env->ExceptionCheck();
    env->ExceptionClear();
    return wasThrown;
}

} // namespace

std::string JavaHost::call(std::string_view command) {
    const LocalFrame frame(env);
    const jstring result = invoke(std::string(command));
    return clearException(env) ? "" : toUtf8(env, result);
}

jstring JavaHost::invoke(const std::string& command) {
    const jclass type = env->FindClass("com/kp/callJava/Call");
    if (!type) return nullptr;
    const jmethodID method = env->GetStaticMethodID(type, "callJava", "(Ljava/lang/String;)Ljava/lang/String;");
    if (!method) return nullptr;
    return static_cast<jstring>(env->CallStaticObjectMethod(type, method, env->NewStringUTF(command.c_str())));
}

// Java does the encoding, since JNI's own "modified UTF-8" splits the rarer characters into invalid halves.
std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return "";
    const LocalFrame frame(env);
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (clearException(env)) return "";

    const jsize size = env->GetArrayLength(bytes);
    std::string result(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace shell
