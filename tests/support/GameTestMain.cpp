// The main function of every test program that uses the engine: it finds the baked resources, keeps the log quiet, and
// fails any test that leaves a fault behind. A test that expects a fault takes it with `engine::takeFaults`.

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace {

class FailOnFaults : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& fault : engine::takeFaults()) ADD_FAILURE() << fault;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
    engine::files::setResourceFolder(CRYSTAL_RESOURCES);
    engine::setLogSink([](std::string_view) {});
    engine::setClock([] { return 1; });
    return RUN_ALL_TESTS();
}
