/*
 * Sends a running level server what it must refuse and checks both the answer and that nothing was
 * changed by it. Plain cases go through the fixture's helpers; those that need exact bytes, such
 * as zeros, doubtful lengths, stalled or trickled requests, are written by hand to raw
 * connections. Several tests end with a good request for the same code or from another address,
 * which shows that the refusals left the code free and the server answering. Other tests cover the
 * share of connections per address, caching and addresses or folders that cannot be used.
 */
#include <algorithm>
#include <chrono>
#include <list>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>

#include "engine/base/errors.h"
#include "server/http_daemon.h"
#include "server/server_test.h"
#include "support/raw_connection.h"

namespace server {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

MATCHER_P(IsRefusal, status, "") {
    *result_listener << arg.status << " " << arg.body;
    // The body has to be one line with something in it: the first line end is also its last
    // character. "no\n" passes, while "\n" and "a\nb\n" do not. The size is asked first, since for
    // an empty body the failed search and 0 - 1 would be the same number.
    return arg.status == status && arg.body.size() > 1 &&
           arg.body.find('\n') == arg.body.size() - 1;
}

TEST_F(ServerTest, BadUploadsAreRefusedAndLeaveTheCodeFree) {
    const std::string good = levelText(1);
    for (const char* name :
         {"123456", "123450.xml", "1234567.xml", "../123456.xml", "123456.php"}) {
        EXPECT_THAT(upload(name, good), IsRefusal(400)) << name;
    }
    // Name and level are good here; just the form's field is not the one expected.
    EXPECT_THAT(post("uploadxml.php", {{"other", good, "123456.xml"}}), IsRefusal(400));
    EXPECT_THAT(upload("123456.xml", "<levels skyno='9_1'/>"), IsRefusal(400));
    // One piece more than the 2000 a served level may have.
    EXPECT_THAT(upload("123456.xml", levelText(1, 2001)), IsRefusal(413));
    // One byte past the limit, and far past it.
    for (const size_t size : {256 * 1024 + 1, 900'000}) {
        // Padded with spaces to the exact size, so the level itself stays good and the size alone
        // is at fault.
        EXPECT_THAT(upload("123456.xml", good + std::string(size - good.size(), ' ')),
                    IsRefusal(413));
    }
    // Succeeds just if none of the uploads above has taken the code.
    EXPECT_TRUE(publish("123456", levelText(2), "Ada"));
}

TEST_F(ServerTest, BadNamesRegisterNothing) {
    // The level is there, so a refused registration can be put down to the name.
    upload("123456.xml", levelText(1));
    // The length is given for the name with a zero byte, because without it the string would end
    // at the zero.
    const std::string names[] = {std::string(41, 'a'),
                                 std::string("a\0b", 3),
                                 "a\nb",
                                 "\x7f",
                                 "\xc2\x85",
                                 "\xff",
                                 "a\xc3",
                                 "\xc3(",
                                 "\x80",
                                 "\xc0\xaf",
                                 "\xed\xa0\x80",
                                 "\xf4\x90\x80\x80"};
    for (const std::string& name : names) {
        EXPECT_THAT(registerLevel("123456", name), IsRefusal(400)) << engine::percentEncoded(name);
    }
    // An uploaded level cannot be fetched until it is registered, so 404 shows that no name got
    // through.
    EXPECT_EQ(download("123456").status, 404);
}

TEST_F(ServerTest, OtherBadRequestsGetAReasonAndChangeNothing) {
    publish("123456", levelText(1), "Ada");
    const std::pair<const char*, int> cases[] = {
        {"", 404},
        {"xmls/123456", 404},
        {"xmls/123456.xml%00.png", 404},
        {"xmls/..%2Fdata%2Flevels.db", 404},
        {"uploadxml.php", 405},
        {"register.php?levelname=123456", 400},
        {"totalplayed.php", 400},
        {"totalplayed.php?levelname=1'%20OR%20'1", 400},
        {"list_new.php", 400},
        {"list_new.php?need=-1", 400},
        {"list_new.php?need=10", 400},
    };
    for (const auto& [tail, status] : cases) EXPECT_THAT(get(tail), IsRefusal(status)) << tail;
    EXPECT_THAT(post("totalplayed.php?levelname=123456", {{"a", "b"}}), IsRefusal(405));
    // The row still ends in 0 after the refused requests to totalplayed.php.
    EXPECT_THAT(page(0), testing::Each("123456 Ada 0"));
}

TEST_F(ServerTest, BrokenAndStalledClientsHoldUpNobody) {
    // Stops right after "Content-Length: ", so each use adds its own length and the end of the
    // head.
    const std::string head =
        "POST /vantorel3d/uploadxml.php HTTP/1.1\r\nHost: test\r\n"
        "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: ";
    std::list<RawConnection> stalled;  // from four addresses, each within its share
    for (int count = 0; count < 100; ++count) {
        const std::string from = "127.0.1." + std::to_string(1 + count % 4);
        // Announces 99 bytes and sends one, which leaves the server waiting for the rest.
        stalled.emplace_back(address, from.c_str()).send(head + "99\r\n\r\n-");
    }

    // Lacks the closing boundary. The length sent with it is right, so the body arrives whole and
    // the form inside it is what is incomplete.
    const std::string unfinished =
        "--b\r\nContent-Disposition: form-data; name=fileUpload; filename=123456.xml\r\n\r\n" +
        levelText(1);
    const auto statusFor = [&](const std::string& request) {
        const RawConnection connection(address);
        connection.send(request);
        // "HTTP/1.1 " is nine characters long, and the three after it are the status.
        return connection.receive().substr(9, 3);
    };
    const auto withBody = [&](const std::string& body) {
        return head + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    // No body follows, so the answer has to come from the announced length alone.
    EXPECT_EQ(statusFor(head + "99999999999\r\n\r\n"), "413");
    EXPECT_EQ(statusFor(withBody(unfinished)), "400");
    EXPECT_EQ(statusFor(withBody(unfinished + "\r\n--b--")), "200");
}

TEST_F(ServerTest, AZeroByteInTheRequestLineIsRefused) {
    using namespace std::string_literals;
    // This level can be downloaded and the next is just uploaded. A path cut at its zero would
    // therefore deliver the first or register the second, and either would show.
    publish("314152", levelText(1), "Ada");
    upload("876544.xml", levelText(2));
    // The s after each literal keeps the zero bytes and what follows them; as plain literals they
    // would end there.
    for (const std::string& path :
         {"/vantorel3d/xmls/314152.xml\0.png"s, "/vantorel3d/xmls/314152\0.xml"s,
          "/vantorel3d/register.php?levelname=876544&uname=Ada\0\aevil"s,
          "/vantorel3d/register.php?levelname=876544\0&uname=Ada"s,
          "\0/vantorel3d/dailychanllenge.php"s}) {
        EXPECT_THAT(RawConnection(address).get(path), StartsWith("HTTP/1.1 400"))
            << engine::percentEncoded(path);
    }
    // Neither of the register requests got through.
    EXPECT_EQ(download("876544").status, 404);
    EXPECT_THAT(RawConnection(address).get("/vantorel3d/xmls/314152.xml"),
                StartsWith("HTTP/1.1 200"));
}

TEST_F(ServerTest, AHeaderThatHoldsAZeroByteIsRefusedAndOthersAreRead) {
    using namespace std::string_literals;
    // The defaults make a good request, so each case below spoils one header and leaves the other
    // two as they are.
    struct Head {
        std::string contentType = "multipart/form-data; boundary=b";
        std::string middle = "Accept: */*";  // before the type
        std::string last = "User-Agent: test";
    };
    // A level's upload, whose boundary a zero can cut down to the one its body uses.
    const auto uploadOf = [&](const std::string& code, const std::string& lineEnd,
                              const Head& head) {
        const std::string part =
            "--b\r\nContent-Disposition: form-data; name=fileUpload; filename=" + code +
            ".xml\r\n\r\n" + levelText(1) + "\r\n--b--\r\n";
        // The last header stands directly before the empty line, where a zero byte could be
        // mistaken for the end of the head.
        return "POST /vantorel3d/uploadxml.php HTTP/1.1" + lineEnd + "Host: test" + lineEnd +
               head.middle + lineEnd + "Content-Type: " + head.contentType + lineEnd +
               "Content-Length: " + std::to_string(part.size()) + lineEnd + head.last + lineEnd +
               lineEnd + part;
    };
    const auto statusOf = [&](const std::string& request) {
        const RawConnection connection(address);
        connection.send(request);
        return connection.receive().substr(0, 12);
    };
    const Head plain;
    // Both line ends that a head may use are tried, each with a code of its own, so that the first
    // accepted upload does not stand in the way of the second.
    for (const auto& [code, lineEnd] : {std::pair{"123456"s, "\r\n"s}, {"234567"s, "\n"s}}) {
        for (const Head& head :
             {Head{.contentType = plain.contentType + "\0more"s},
              Head{.contentType = plain.contentType + "\0"s}, Head{.middle = "Accept: a\0b"s},
              Head{.middle = "Accept: a\0\0b"s}, Head{.middle = "Accept: \0"s},
              Head{.middle = "X-\0Name: a"s}, Head{.last = "User-Agent: a\0b"s}}) {
            EXPECT_EQ(statusOf(uploadOf(code, lineEnd, head)), "HTTP/1.1 400")
                << engine::percentEncoded(head.contentType + head.middle + head.last);
        }
        // What real clients send, with an empty value, spaces and a long line among them.
        const Head others{.middle = "Accept: */*" + lineEnd + "X-Empty:" + lineEnd +
                                    "X-Spaced:   a b   " + lineEnd +
                                    "X-Long: " + std::string(6'000, 'x')};
        EXPECT_EQ(statusOf(uploadOf(code, lineEnd, others)), "HTTP/1.1 200") << lineEnd.size();
        // The code could still be uploaded and registered, so none of the refused requests had
        // stored a level under it.
        EXPECT_EQ(registerLevel(code, "Ada").body, "success");
        EXPECT_EQ(download(code).status, 200);
    }
    // Two zeros at once in the last line. With LF alone, these read as its end and the empty line.
    EXPECT_EQ(statusOf(uploadOf("345671", "\r\n", {.last = "User-Agent: a\0\0b"s})),
              "HTTP/1.1 400");
}

// A proxy in front may read a body's length one way and the server another, and so take the rest
// of a body for a request of its own.
TEST_F(ServerTest, ABodyWhoseLengthIsInDoubtIsRefusedAtOnce) {
    using namespace std::string_literals;
    const auto part = [&](const std::string& code) {
        return "--b\r\nContent-Disposition: form-data; name=fileUpload; filename=" + code +
               ".xml\r\n\r\n" + levelText(1) + "\r\n--b--\r\n";
    };
    // One chunk with its size in hexadecimal, then the chunk of size 0 that ends the body: 26
    // bytes are announced as 1a.
    const auto chunked = [](const std::string& body) {
        return fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
    };
    const auto statusOf = [&](const std::string& lengths, const std::string& body) {
        const RawConnection connection(address);
        connection.send(
            "POST /vantorel3d/uploadxml.php HTTP/1.1\r\nHost: test\r\n"
            "Content-Type: multipart/form-data; boundary=b\r\n" +
            lengths + "\r\n" + body);
        return connection.receive().substr(0, 12);
    };
    const std::string first = part("123456");
    const std::string length = fmt::format("Content-Length: {}\r\n", first.size());
    const std::string chunks = "Transfer-Encoding: chunked\r\n";
    // Two lengths that disagree, and a length beside chunks, each in both orders, so the outcome
    // cannot hang on which header is read first.
    const std::pair<std::string, std::string> cases[] = {
        {length + "Content-Length: 7\r\n", first},
        {"Content-Length: 7\r\n" + length, first},
        {length + chunks, chunked(first)},
        {chunks + length, chunked(first)},
    };
    for (const auto& [lengths, body] : cases) {
        EXPECT_EQ(statusOf(lengths, body), "HTTP/1.1 400") << lengths;
    }
    // Nothing was stored by the four requests, so there is no level to register.
    EXPECT_EQ(registerLevel("123456", "Ada").status, 404);

    // The same length twice is one length, and chunks are read to their end.
    EXPECT_EQ(statusOf(length + length, first), "HTTP/1.1 200");
    EXPECT_EQ(statusOf(chunks, chunked(part("234567"))), "HTTP/1.1 200");
    EXPECT_TRUE(registerLevel("123456", "Ada").ok());
    EXPECT_TRUE(registerLevel("234567", "Ada").ok());

    // Chunks announce no length, so past what a refused body is drained for, the connection is
    // closed without waiting for the rest (which may cut the refusal off before it arrives).
    const RawConnection endless(address);
    // The one chunk announces the largest signed 64-bit number of bytes, so its end is never
    // reached.
    endless.send("POST /vantorel3d/uploadxml.php HTTP/1.1\r\nHost: test\r\n" + chunks +
                 "\r\n7FFFFFFFFFFFFFFF\r\n");
    const std::string megabyte(1 << 20, '-');
    // Nine megabytes in all, to get past what the server still reads of a body it refuses.
    for (int count = 0; count < 9; ++count) endless.send(megabyte);
    EXPECT_TRUE(endless.isClosedByTheServer());
}

// A client that trickles a request in, a byte at a time, each well within the idle limit, is cut
// off once the request has had its time, wherever it trickles; one that takes a while but less is
// answered, and each request on a connection has a time of its own.
TEST_F(ServerTest, ARequestThatTricklesInIsClosedWhenItsTimeIsUp) {
    // The server takes its time limit at the start, so the restart has to come after this.
    requestSeconds = 4;
    restart();
    const std::string upload =
        "POST /vantorel3d/uploadxml.php HTTP/1.1\r\nHost: test\r\n"
        "Content-Type: multipart/form-data; boundary=b\r\n";
    const std::string version = "GET /vantorel3d/currentversion.php HTTP/1.1\r\nHost: test\r\n";
    // The start is sent once and the drop again and again. No drop completes its request: at four
    // a second, a minute brings 240 of the 100000 bytes announced, and the chunks never send the
    // empty one that would end them.
    const struct {
        const char* where;
        std::string start;
        const char* drop;
    } trickles[] = {
        {"the request line", "GET /vantorel3d/", "a"},
        {"the head", version + "Accept: ", "a"},
        {"a body", upload + "Content-Length: 100000\r\n\r\n", "-"},
        {"a body in chunks", upload + "Transfer-Encoding: chunked\r\n\r\n", "1\r\n-\r\n"},
        {"the request after a reply", version + "\r\nGET /vantorel3d/", "a"},
    };
    std::list<RawConnection> connections;
    for (const auto& trickle : trickles) connections.emplace_back(address).send(trickle.start);
    // Drops far more often than the idle limit, for far longer than the time limit.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::vector<bool> open(connections.size(), true);
    // Ends as soon as the server has closed them all; the minute just keeps a failing test from
    // running for ever.
    while (std::ranges::find(open, true) != open.end() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        auto connection = connections.begin();
        // A list has no index, so the iterator moves along with the one that finds the flag and
        // the drop.
        for (size_t index = 0; index < open.size(); ++index, ++connection) {
            // Once seen closed, a connection stays marked so and is neither asked nor written to
            // again.
            open[index] = open[index] && connection->isOpen();
            if (open[index]) connection->send(trickles[index].drop);
        }
    }
    for (size_t index = 0; index < open.size(); ++index) {
        EXPECT_FALSE(open[index]) << trickles[index].where;
    }

    // Three requests in all take longer than one may, each of them much less.
    const RawConnection patient(address);
    for (const char* piece :
         {"GET /vantorel3d/curr", "entversion.php HTTP/1.1\r\nHost: test\r\n", "\r\n"}) {
        patient.send(piece);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_THAT(patient.receive(), StartsWith("HTTP/1.1 200"));
    // Three pauses of 1.5 seconds make 4.5, more than the 4 seconds one request may take. A clock
    // that ran for the connection instead of the request would cut this one off.
    for (int count = 0; count < 3; ++count) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_THAT(patient.get("/vantorel3d/currentversion.php"), StartsWith("HTTP/1.1 200"));
    }
}

TEST_F(ServerTest, OneAddressCannotShutOutAnother) {
    rlimit files{};  // both ends of every connection are in this process
    getrlimit(RLIMIT_NOFILE, &files);
    // Raised as far as the process may go by itself: 4,100 connections with two ends each need
    // 8,200 open files, besides the server's own.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < 10'000) GTEST_SKIP() << "too few files may be open: " << files.rlim_cur;

    // Past what the server takes from everybody together; some send nothing, some half a head.
    std::list<RawConnection> held;
    // All from the same address, which holds them open while the others are tried.
    for (int count = 0; count < 4'100; ++count) {
        RawConnection& connection = held.emplace_back(address);
        if (count % 2 == 1) connection.send("GET /vantorel3d/xm");
    }
    const std::string answered = "HTTP/1.1 200";
    // Another address is answered at once, although the first has asked for more than the whole
    // server takes.
    EXPECT_THAT(RawConnection(address, "127.0.0.2").get("/vantorel3d/currentversion.php"),
                StartsWith(answered));
    // An empty reply means that the connection was shut without an answer.
    EXPECT_EQ(RawConnection(address).get("/vantorel3d/currentversion.php"), "");

    // Within its share, an address is answered; past it, it is shut out. Each connection held
    // here has had an answer, so the server counts it.
    const char* const share = "127.0.0.3";
    std::list<RawConnection> shared;
    while (shared.size() < kConnectionsPerAddress) {
        // An assertion, because going on after a refusal would fill the list with connections the
        // server does not count.
        ASSERT_THAT(shared.emplace_back(address, share).get("/vantorel3d/currentversion.php"),
                    StartsWith(answered));
    }
    EXPECT_EQ(RawConnection(address, share).get("/vantorel3d/currentversion.php"), "");
    EXPECT_THAT(RawConnection(address, "127.0.0.4").get("/vantorel3d/currentversion.php"),
                StartsWith(answered));
}

TEST_F(ServerTest, ALevelMayBeCachedForGoodButItsAbsenceNotAtAll) {
    const RawConnection connection(address);
    // Asked before the level exists. A stored 404 would go on hiding the level after it is
    // published.
    EXPECT_THAT(connection.get("/vantorel3d/xmls/123456.xml"), HasSubstr("no-store"));
    publish("123456", levelText(1), "Ada");
    // The same path on the same connection, now with a level behind it, may be kept by whoever
    // fetched it.
    EXPECT_THAT(connection.get("/vantorel3d/xmls/123456.xml"), HasSubstr("immutable"));
    EXPECT_THAT(connection.get("/terms.html"),
                AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("text/html"), HasSubstr("<p>Terms")));
}

TEST_F(ServerTest, AnUnusableAddressOrFolderIsAFatalError) {
    // Without its scheme this is the host and port that the fixture's server already listens on.
    // The other two lack a host, or name a port one past the highest, 65535.
    const std::string taken = address.substr(std::string_view("http://").size());
    for (const std::string& listen : {taken, std::string("8080"), std::string("127.0.0.1:65536")}) {
        const ServerOptions options{.listen = listen, .dataFolder = folder.path()};
        EXPECT_THROW(LevelServer{options}, engine::FatalError) << listen;
    }
    // The data folder is asked for at the path of a file, where no folder can be made.
    const ServerOptions inAFile{.dataFolder = folder.path() + "/server/terms.html"};
    EXPECT_THROW(LevelServer{inAFile}, engine::FatalError);
}

}  // namespace
}  // namespace server
