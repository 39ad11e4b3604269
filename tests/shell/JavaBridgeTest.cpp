/*
 * Runs the Java shell as a child process in a real virtual machine against a scripted server, then
 * judges it by its output, its exit status and the request that the server noted.
 */
#include "support/ChildProcess.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(JavaBridge, CommandsAndMessagesCrossBothWaysInARealJavaMachine) {
#ifdef JAVA_PROGRAM
    ScriptedServer server(200, R"({"Result":0,"Desc":"token"})");
    const TempFolder data;
    ChildProcess java({"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "timeout", "120", JAVA_PROGRAM,
                       "-Xcheck:jni", JAVA_SHELL, JAVA_LIBRARY, "--server", server.url, "--data-dir", data.path});
    // Reading to the end comes before waiting: a child blocked on a full pipe would never exit.
    const std::string output = java.readAll();

    ASSERT_EQ(java.wait(), 0) << output;
    EXPECT_THAT(output, HasSubstr("java got 0,0,\n"));
    EXPECT_THAT(output, HasSubstr("java got 3," + server.url + "/dlc/legacy/dwkfep/opening.mp4,0,\n"));
    EXPECT_THAT(output, testing::Not(HasSubstr("in native method"))); // how -Xcheck:jni complains
    EXPECT_EQ(server.received().at(0).body, "loginUserID=玩家🎵&platform=");
#else
    GTEST_SKIP() << "needs a JDK and a build without sanitizers";
#endif
}
