#include "engine/platform/http.h"

#include <gmock/gmock.h>

#include "engine/world/routine.h"
#include "server/level_server.h"
#include "server/listener.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    WebReply fetch(const std::string& address) {
        const WebRequest request = client.get(address);
        client.waitUntilIdle();
        client.poll();
        return request.reply();
    }

    TemporaryFolder folder;
    server::LevelServer server{{.dataFolder = folder.path()}};
    const std::string version = server.address() + "/vantorel3d/currentversion.php";
    const std::string neverAnswers = server::listenOn("127.0.0.1:0").address;
    Http client{{.timeout = 600, .replyBytes = 100}};
};

Routine fetchInto(std::string address, std::string* body) {
    const WebReply reply = co_await http().get(address);
    *body = reply.body;
}

TEST_F(HttpTest, ARoutineGetsItsReplyAtThePollAndWithoutAProxy) {
    setenv("http_proxy", neverAnswers.c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    std::string body;
    Routine routine = fetchInto(version, &body);
    routine.advance();
    client.waitUntilIdle();
    routine.advance();
    EXPECT_EQ(body, "");
    client.poll();
    routine.advance();
    EXPECT_EQ(body, "18");
}

TEST_F(HttpTest, ARequestEndsWithItsRoutine) {
    {
        Routine routine = fetchInto(neverAnswers, nullptr);
        routine.advance();
        client.poll();
        EXPECT_TRUE(client.busy());
    }
    EXPECT_FALSE(client.busy());
    client.poll();
}

TEST_F(HttpTest, EveryFailureHasAnErrorText) {
    EXPECT_THAT(fetch(server.address() + "/nothing").error, HasSubstr("404"));
    EXPECT_THAT(fetch(server.address() + "/terms.html").error, HasSubstr("longer than 100"));
    folder.write("secret", "text");
    EXPECT_FALSE(fetch("file://" + folder.path() + "/secret").ok());
    EXPECT_FALSE(fetch("").ok());

    EXPECT_TRUE(client.isReachable(version));
    client.setOffline(true);
    EXPECT_FALSE(client.isReachable(version));
    EXPECT_FALSE(fetch(version).ok());
}

TEST(HttpLimits, ASilentServerRunsOutOfTime) {
    Http client({.timeout = 0.2f});
    const WebRequest request = client.get(server::listenOn("127.0.0.1:0").address);
    client.waitUntilIdle();
    client.poll();
    EXPECT_THAT(request.reply().error, HasSubstr("Timeout"));
}

TEST(PercentEncoded, LeavesNothingThatCouldChangeAnAddress) {
    EXPECT_EQ(percentEncoded("a Z9&=/?#%+\xc3\xa9"), "a%20Z9%26%3D%2F%3F%23%25%2B%C3%A9");
}

}  // namespace
}  // namespace engine
