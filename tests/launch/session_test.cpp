#include "launch/session.h"

#include <gmock/gmock.h>

#include "engine/platform/settings.h"
#include "support/temporary_folder.h"

namespace {

// The game's own level server reads its starter levels on a thread of its own while the main
// thread reads the first scenes and, here, the notice about unreadable progress. Both make data
// nodes; only the thread sanitizer's build sees them meet.
TEST(Session, ItsLevelServerStartsBesideTheFirstScenes) {
    const TemporaryFolder data;
    data.write("progress.db", "not a database");
    const std::vector<const char*> arguments{"test", "--data-dir", data.path().c_str()};
    const auto options =
        launch::parseOptions(launch::Program::Driver, int(arguments.size()), arguments.data());

    launch::Session session(launch::Program::Driver, options.value());
    session.tick();
    EXPECT_THAT(engine::setting("server"), testing::StartsWith("http://127.0.0.1:"));
}

}  // namespace
