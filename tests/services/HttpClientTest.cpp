/*
 * Drives HttpClient against small local servers: one that gives prepared replies, one that never
 * answers, and an address that refuses connections. A test gets a request handle from Get and then
 * polls the client, since progress is made in Poll; the finished reply is read from the handle.
 * The cases cover whole replies, replies refused for their size or a cut, timeouts, waiting,
 * abandoned requests and the closing of the client.
 */
#include "services/HttpClient.h"
#include "support/CannedHttpServer.h"
#include "support/SilentServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

namespace korvel {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t SMALL_LIMIT = 100000;

HttpClient::Limits ShortLimits()
{
    // Each timeout is far below the 30 s guard in PollUntilDone, so a stuck request ends by the
    // client's own limits and the guard is reached only if those fail.
    HttpClient::Limits limits;
    limits.ConnectTimeout = 1000ms;
    limits.StallTimeout = 1s;
    limits.TotalTimeout = 5000ms;
    limits.MaxBodyBytes = SMALL_LIMIT;
    return limits;
}

// Polls as the frame loop would, until the request is done (or a guard far beyond every
// timeout); returns the seconds it took.
double PollUntilDone(HttpClient& client, const HttpRequest& request)
{
    const auto start = std::chrono::steady_clock::now();
    // The guard makes a request that never finishes show up as a failed check instead of a hanging
    // test, so callers still have to check Done() or the reply.
    while (!request.Done() && std::chrono::steady_clock::now() - start < 30s) {
        client.Poll();
        std::this_thread::sleep_for(1ms);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string Text(const HttpReply& reply)
{
    // Built from the iterator range, so zero bytes in a body are kept and count in comparisons.
    return std::string(reply.Body.begin(), reply.Body.end());
}

TEST(HttpClientTest, HandsOnTheBodyWhateverTheStatus)
{
    CannedHttpServer server;
    server.Reply("/ok", "45\n3\n14\n0");
    server.Reply("/gone", "404 Not Found\n", 404);
    server.Reply("/broken", "500 Error\n", 500);
    server.Reply("/empty", "");
    struct Case {
        const char* Path;
        long Status;
        const char* Body;
    };
    HttpClient client(ShortLimits());
    for (const Case& c : { Case { "/ok", 200, "45\n3\n14\n0" }, Case { "/gone", 404, "404 Not Found\n" },
                           Case { "/broken", 500, "500 Error\n" }, Case { "/empty", 200, "" } }) {
        // BaseUrl() ends with a slash, so the path's own is skipped: "/ok" + 1 is "ok", and the
        // URL has a single slash before it.
        const HttpRequest request = client.Get(server.BaseUrl() + (c.Path + 1));
        PollUntilDone(client, request);
        ASSERT_TRUE(request.Done()) << c.Path;
        // An HTTP error status is still a complete reply: 404 and 500 must arrive with their
        // bodies, and ConnectionError stays false.
        EXPECT_FALSE(request.Reply().ConnectionError) << c.Path << ": " << request.Reply().Error;
        EXPECT_EQ(request.Reply().Status, c.Status) << c.Path;
        EXPECT_EQ(Text(request.Reply()), c.Body) << c.Path;
    }
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClientTest, BinaryBodiesArriveWhole)
{
    CannedHttpServer server;
    std::string bytes;
    // The pattern runs through all 256 byte values, zero included, so a body treated as text would
    // be cut or changed. Its 70000 bytes stay below the limit of 100000.
    for (int i = 0; i < 70000; ++i)
        bytes += static_cast<char>(i % 256);
    server.Reply("/players23.db", bytes);
    HttpClient client(ShortLimits());
    const HttpRequest request = client.Get(server.BaseUrl() + "players23.db");
    PollUntilDone(client, request);
    ASSERT_FALSE(request.Reply().ConnectionError) << request.Reply().Error;
    EXPECT_EQ(Text(request.Reply()), bytes);
}

// Each of these must end as a connection error: the caller gets no body to act on.
TEST(HttpClientTest, RefusesRepliesThatDidNotComeWhole)
{
    CannedHttpServer server;
    server.Reply("/declared-too-large", std::string(SMALL_LIMIT + 1, 'x'));
    server.Chunked("/chunked-too-large", SMALL_LIMIT * 3);
    // The limit is inclusive: these 100000 bytes pass under the client's limit of 100000 and fail
    // when the request allows only 99999.
    server.Chunked("/chunked-within-limit", SMALL_LIMIT);
    server.CutOff("/cut-off", std::string(1000, 'x'), 50000);
    struct Case {
        std::string Path;
        std::size_t Most; // the request's own limit
        bool ConnectionError;
        const char* ErrorPart;
    };
    // With the largest possible value as the request's own limit, the client's MaxBodyBytes
    // decides, which is why those cases name 100000 in their error. A smaller request limit wins:
    // SMALL_LIMIT / 2 gives "larger than 50000".
    constexpr std::size_t ANY = std::numeric_limits<std::size_t>::max();
    HttpClient client(ShortLimits());
    for (const Case& c :
         { Case { "declared-too-large", ANY, true, "larger than 100000" },
           Case { "chunked-too-large", ANY, true, "larger than 100000" }, Case { "chunked-within-limit", ANY, false, "" },
           Case { "chunked-within-limit", SMALL_LIMIT - 1, true, "larger than 99999" },
           Case { "declared-too-large", SMALL_LIMIT / 2, true, "larger than 50000" }, Case { "cut-off", ANY, true, "" } }) {
        SCOPED_TRACE(c.Path + " " + std::to_string(c.Most));
        const HttpRequest request = client.Get(server.BaseUrl() + c.Path, c.Most);
        PollUntilDone(client, request);
        ASSERT_TRUE(request.Done());
        const HttpReply& reply = request.Reply();
        EXPECT_EQ(reply.ConnectionError, c.ConnectionError) << reply.Error;
        // An empty ErrorPart is found in any text, so the cut-off case asks for a connection error
        // without fixing its wording.
        EXPECT_NE(reply.Error.find(c.ErrorPart), std::string::npos) << reply.Error;
        // TooLarge separates a size refusal from other failures: it is expected only where the
        // error part starts with "larger", so not for the cut-off reply.
        EXPECT_EQ(reply.TooLarge, std::string_view(c.ErrorPart).starts_with("larger"));
        if (c.ConnectionError) {
            EXPECT_TRUE(reply.Body.empty());
            // A refused reply must not show a status either, so a caller that looks only at Status
            // cannot take it for a success.
            EXPECT_EQ(reply.Status, 0);
        } else {
            EXPECT_EQ(reply.Body.size(), SMALL_LIMIT);
        }
    }
}

TEST(HttpClientTest, ServersThatCannotAnswerCostTheirTimeoutAtMost)
{
    SilentServer silent;
    const auto limits = ShortLimits();
    struct Case {
        const char* What;
        std::string Url;
        double MostSeconds;
    };
    HttpClient client(limits);
    // A refused connection fails at once, well before the 1 s connect timeout. The silent server
    // may take 1 + 1.5 = 2.5 s, which is below the total timeout of 5 s, so it has to be the stall
    // limit that ends the request.
    for (const Case& c : { Case { "refused", RefusedLoopbackUrl() + "getTime.php", 0.5 },
                           Case { "silent", silent.BaseUrl() + "getTime.php", limits.StallTimeout.count() + 1.5 } }) {
        const HttpRequest request = client.Get(c.Url);
        const double seconds = PollUntilDone(client, request);
        ASSERT_TRUE(request.Done()) << c.What;
        EXPECT_TRUE(request.Reply().ConnectionError) << c.What;
        EXPECT_FALSE(request.Reply().Error.empty()) << c.What;
        EXPECT_LT(seconds, c.MostSeconds) << c.What;
    }
}

TEST(HttpClientTest, WaitingForActivityEndsWithTheNetworkOrItsTimeout)
{
    using Clock = std::chrono::steady_clock;
    // Without a stall limit libcurl keeps no timer of its own near the waits below.
    auto limits = ShortLimits();
    limits.StallTimeout = 0s;
    CannedHttpServer server;
    server.Reply("/getTime.php", "45");
    SilentServer silent;
    HttpClient client(limits);

    auto start = Clock::now();
    client.WaitForActivity(2000ms);
    EXPECT_LT(Clock::now() - start, 100ms) << "nothing in flight, nothing to wait for";

    // Each wait ends as soon as the connection, then the reply, comes: none lasts its 5 s.
    const HttpRequest answered = client.Get(server.BaseUrl() + "getTime.php");
    start = Clock::now();
    // Poll comes first so that the request can move on before the wait. The cap of 20 rounds ends
    // the loop if waits return early without the request ever finishing.
    for (int waits = 0; !answered.Done() && waits < 20; ++waits) {
        client.Poll();
        client.WaitForActivity(5000ms);
    }
    ASSERT_TRUE(answered.Done());
    EXPECT_EQ(Text(answered.Reply()), "45");
    // 2 s is less than a single full wait of 5 s, so even one wait that slept through its whole
    // time fails here.
    EXPECT_LT(Clock::now() - start, 2s);

    // A silent server: the waits last their time (libcurl's own timers may cut one short
    // here and there), so twenty frames of 100 ms take about two seconds, never more.
    const HttpRequest unanswered = client.Get(silent.BaseUrl() + "getTime.php");
    start = Clock::now();
    for (int frame = 0; frame < 20; ++frame) {
        client.Poll();
        client.WaitForActivity(100ms);
    }
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, 1500ms);
    EXPECT_LT(waited, 2500ms);
    // The total timeout of 5 s lies beyond the 2.5 s allowed above, so the request must still be
    // in flight.
    EXPECT_FALSE(unanswered.Done());
}

TEST(HttpClientTest, AsksNothingButTheWeb)
{
    HttpClient client(ShortLimits());
    // None of these is http or https. The file URL needs no network at all, so the client has to
    // refuse the scheme itself for the reply to stay empty.
    for (const char* url : { "file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/" }) {
        const HttpRequest request = client.Get(url);
        PollUntilDone(client, request);
        EXPECT_TRUE(request.Reply().ConnectionError) << url;
        EXPECT_TRUE(request.Reply().Body.empty()) << url;
    }
}

TEST(HttpClientTest, DropsARequestNobodyWaitsFor)
{
    SilentServer silent;
    HttpClient client(ShortLimits());
    {
        // The handle lives only in this block. Once it is gone, one more Poll must take the
        // request out of flight, long before a timeout could do so.
        const HttpRequest abandoned = client.Get(silent.BaseUrl() + "getCards.php");
        client.Poll();
        EXPECT_EQ(client.InFlight(), 1u);
    }
    client.Poll();
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClientTest, ClosingEndsWhatIsInFlight)
{
    SilentServer silent;
    // The optional lets the test destroy the client while the request handle lives on. Done() and
    // Reply() are read after that, so a handle must stay usable without its client.
    std::optional<HttpClient> client(ShortLimits());
    const HttpRequest request = client->Get(silent.BaseUrl() + "getTime.php");
    client->Poll();
    client.reset();
    ASSERT_TRUE(request.Done());
    EXPECT_TRUE(request.Reply().ConnectionError);
}

}
}
