#include "engine/platform/http.h"

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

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

/// Answers one request with these bytes, sent as they are, and hangs up. With a `gap`, it sends
/// them one at a time, that long apart, until the client hangs up.
class LyingServer {
public:
    explicit LyingServer(std::string reply, std::chrono::milliseconds gap = {})
        : reply_(std::move(reply)), gap_(gap) {}
    ~LyingServer() {
        thread_.join();
        close(listener_.socket);
    }

    std::string address() const { return listener_.address + "/level.xml"; }

private:
    void answer() const {
        // The listener is made for a server that never waits on it.
        fcntl(listener_.socket, F_SETFL, fcntl(listener_.socket, F_GETFL) & ~O_NONBLOCK);
        const int connection = accept(listener_.socket, nullptr, nullptr);
        std::string head;
        for (char byte = 0;
             head.find("\r\n\r\n") == std::string::npos && read(connection, &byte, 1) == 1;) {
            head += byte;
        }
        if (gap_.count() == 0) {
            ::send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        } else {
            for (const char byte : reply_) {
                if (::send(connection, &byte, 1, MSG_NOSIGNAL) != 1) break;
                std::this_thread::sleep_for(gap_);
            }
        }
        close(connection);
    }

    server::Listener listener_ = server::listenOn("127.0.0.1:0");
    std::string reply_;
    std::chrono::milliseconds gap_;
    std::thread thread_{[this] { answer(); }};  // last, once the rest is there
};

// What a server says of a reply is not taken on trust: whatever it sends, a request ends within
// its time, and only a whole reply with a status of success is one.
TEST(HttpReply, ALieOfTheServerIsAFailure) {
    using namespace std::string_literals;
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    struct Case {
        std::string reply;
        std::optional<std::string> body;  // none for a failure
    };
    const Case cases[] = {
        {ok + "Content-Length: 5\r\n\r\n<lev>", "<lev>"},
        {ok + "Content-Length: 9\r\n\r\n<lev>", {}},
        {ok + "Content-Length: -5\r\n\r\n<lev>", {}},
        {ok + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n<lev>", {}},
        {ok + "Transfer-Encoding: chunked\r\n\r\nFFFFFFFFFFFFFFFFFFFF\r\n<lev>", {}},
        {ok + "Transfer-Encoding: chunked\r\n\r\n5\r\n<le", {}},
        {ok + "X-Note: a\0b\r\nContent-Length: 5\r\n\r\n<lev>"s, {}},
        {ok + std::string(200'000, 'X'), {}},  // a head without end
        {ok + "Content-Length: 200000\r\n\r\n" + std::string(200'000, '\0'), {}},
        {"HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\n18", "18"},
        {"HTTP/1.1 301 Moved\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 2\r\n\r\n18", {}},
        {"HTTP/1.1 304 Not Modified\r\n\r\n", {}},
        {"18", {}},  // no head at all
        {"", {}},
    };
    for (const Case& lie : cases) {
        SCOPED_TRACE(percentEncoded(lie.reply.substr(0, 80)));
        Http client({.timeout = 5, .replyBytes = 100'000});
        const LyingServer server(lie.reply);
        const WebRequest request = client.get(server.address());
        client.waitUntilIdle();
        client.poll();
        const WebReply& reply = request.reply();
        EXPECT_EQ(reply.ok(), lie.body.has_value()) << reply.status << " " << reply.error;
        if (lie.body) {
            EXPECT_EQ(reply.body, *lie.body);
        } else {
            EXPECT_NE(reply.error, "");
        }
    }
}

// The time is for the whole request, so a server cannot hold the game by trickling its reply in,
// a byte now and then.
TEST(HttpLimits, ASilentOrTricklingServerRunsOutOfTime) {
    Http client({.timeout = 0.2f});
    const WebRequest silent = client.get(server::listenOn("127.0.0.1:0").address);
    client.waitUntilIdle();
    client.poll();
    EXPECT_THAT(silent.reply().error, HasSubstr("Timeout"));

    // 20 s of drops, far past the time.
    const LyingServer trickling(
        "HTTP/1.1 200 OK\r\nContent-Length: 960\r\n\r\n" + std::string(960, 'a'),
        std::chrono::milliseconds(20));
    const WebRequest trickled = client.get(trickling.address());
    client.waitUntilIdle();
    client.poll();
    EXPECT_THAT(trickled.reply().error, HasSubstr("Timeout"));
}

TEST(PercentEncoded, LeavesNothingThatCouldChangeAnAddress) {
    EXPECT_EQ(percentEncoded("a Z9&=/?#%+\xc3\xa9"), "a%20Z9%26%3D%2F%3F%23%25%2B%C3%A9");
}

}  // namespace
}  // namespace engine
