/*
 * Tests the content server over real loopback connections: the files, time values and painted
 * faces it serves, the requests and command lines it refuses, its log, and how it copes with slow
 * clients. The fixture builds one folder for the whole suite, and the tests only read it. Most
 * tests start a ContentServerProcess with their own arguments and ask it for its port. Get sends
 * ordinary requests, while RawConnection and Tricklers send what an HTTP client library would not.
 * One test runs ContentServer inside the test process instead, because it needs to hold up the log
 * stream.
 */
#include "ContentServer.h"
#include "support/ContentServerProcess.h"

#include <arpa/inet.h>
#include <cairo.h>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <streambuf>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace korvel {
namespace {

namespace fs = std::filesystem;

// Databases are binary: a NUL and high bytes must come through unchanged.
const std::string PLAYERS_DB("players\0\xff\x01 db", 13);
// The length is given because a string built from a bare literal would end at the NUL. The space
// after \x80 matters too: "d" and "b" are hex digits and would otherwise be read as part of the
// escape.
const std::string INFO_DB("info\0\x80 db", 9);
// Twelve bytes long, which the range test relies on: bytes 0-11 are the whole file.
const std::string CARD_A = "card a image";
const std::string CARD_B = "card b image";
// The refusal test searches each reply for the word "SECRET", so it must not occur in any file
// that may be served.
const std::string SECRET = "SECRET outside the root";

void WriteFile(const fs::path& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a server can read it.
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Reply {
    // Stays 0 when no reply came, which no HTTP status can be.
    int Status = 0;
    std::string Body;
    std::string ContentType;
};

// Requests `target` exactly as written (no client-side encoding or clean-up), so escapes
// reach the server as an attacker would send them.
Reply Get(const ContentServerProcess& server, const std::string& target, const httplib::Headers& headers = {})
{
    // Each call makes its own client and so its own connection. The timeouts turn a server that
    // hangs into a failed test instead of a stuck run.
    httplib::Client client("127.0.0.1", server.Port());
    client.set_url_encode(false);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    httplib::Result result = client.Get(target, headers);
    if (!result) {
        // ADD_FAILURE does not end the test, so the caller goes on with an empty reply.
        ADD_FAILURE() << "no reply for " << target;
        return {};
    }
    return { result->status, result->body, result->get_header_value("Content-Type") };
}

// A package-like folder: the two databases and Cards/ with two images, plus things that must
// never be served: a text file, links to files outside the folder, and a file in a sibling
// folder whose name starts like the root's.
class ContentServerTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite. A test that changed this folder would change
    // it for the tests after it.
    static void SetUpTestSuite()
    {
        // mkdtemp writes the folder's real name over the X's, so it needs a buffer of its own that
        // can be changed.
        std::string pattern = (fs::temp_directory_path() / "korvel-content-server-XXXXXX").string();
        _base = mkdtemp(pattern.data());
        _root = _base / "root";
        fs::create_directories(_root / "Cards");
        // "root2" begins with "root": comparing paths as plain text would take it for a part of
        // the root.
        fs::create_directories(_base / "root2");
        WriteFile(_root / "players23.db", PLAYERS_DB);
        WriteFile(_root / "info23.db", INFO_DB);
        WriteFile(_root / "Cards" / "a.png", CARD_A);
        WriteFile(_root / "Cards" / "b.png", CARD_B);
        WriteFile(_root / "Cards" / "notes.txt", "not a card");
        WriteFile(_base / "secret.png", SECRET);
        WriteFile(_base / "root2" / "secret.png", SECRET);
        fs::create_symlink(_base / "secret.png", _root / "Cards" / "leak.png");
        // A relative link is resolved from the folder it lies in, so this one leads from
        // root/Cards up to the base folder and into root2.
        fs::create_symlink("../../root2/secret.png", _root / "Cards" / "sibling.png");
    }

    // remove_all deletes links themselves and does not follow them.
    static void TearDownTestSuite() { fs::remove_all(_base); }

    static std::vector<std::string> RootArguments() { return { "--root", _root.string() }; }

    static std::vector<std::string> With(std::vector<std::string> extra)
    {
        std::vector<std::string> arguments = RootArguments();
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }

    static inline fs::path _base;
    static inline fs::path _root;
};

TEST_F(ContentServerTest, ServesEveryContentResource)
{
    struct Case {
        std::string Target;
        std::string Body;
        std::string ContentType;
    };
    // The card list holds the names of the images without their ending, joined by "<br>". The text
    // file and the two links in Cards/ must not appear in it, so "a<br>b" checks that as well.
    const Case cases[] = {
        { "/korvel23/brix23Version.txt", "61:55", "text/plain; charset=utf-8" },
        { "/korvel23/getCards.php", "a<br>b", "text/plain; charset=utf-8" },
        { "/korvel23/players23.db", PLAYERS_DB, "application/octet-stream" },
        { "/korvel23/info23.db", INFO_DB, "application/octet-stream" },
        { "/korvel23/Cards/a.png", CARD_A, "image/png" },
        { "/korvel23/Cards/b.png", CARD_B, "image/png" },
    };
    ContentServerProcess server(With({ "--version", "61:55" }));
    EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Target);
        Reply reply = Get(server, c.Target);
        EXPECT_EQ(reply.Status, 200);
        EXPECT_EQ(reply.Body, c.Body);
        EXPECT_EQ(reply.ContentType, c.ContentType);
    }
}

TEST_F(ContentServerTest, TimeValuesCanBePinned)
{
    struct Case {
        std::vector<std::string> Pins;
        std::string Reply;
    };
    // The reply has the day of the year, the day stamp, the hour and the decoy, one to a line. Day
    // 366 is accepted for leap years, a pinned day stamp may go beyond 7, and a decoy that is left
    // out reads 0.
    const Case cases[] = {
        { { "--day-of-year", "45", "--day-stamp", "3", "--hour", "14", "--decoy", "0" }, "45\n3\n14\n0" },
        { { "--day-of-year", "366", "--day-stamp", "7", "--hour", "0", "--decoy", "1" }, "366\n7\n0\n1" },
        { { "--day-of-year", "1", "--day-stamp", "12", "--hour", "23" }, "1\n12\n23\n0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reply);
        // Pins are start arguments, so each case needs a server of its own.
        ContentServerProcess server(With(c.Pins));
        Reply reply = Get(server, "/korvel23/getTime.php");
        EXPECT_EQ(reply.Status, 200);
        EXPECT_EQ(reply.Body, c.Reply);
    }
}

std::string LocalTimeReply(std::time_t now)
{
    std::tm local {};
    localtime_r(&now, &local);
    // tm_wday counts from Sunday as 0, while the reply has Monday as 1 and Sunday as 7. tm_yday
    // counts from 0, so 1 is added below: Sunday 1 February at 15:20 gives "32", "7", "15" and
    // "0".
    int dayOfWeek = local.tm_wday == 0 ? 7 : local.tm_wday;
    return std::to_string(local.tm_yday + 1) + "\n" + std::to_string(dayOfWeek) + "\n" + std::to_string(local.tm_hour) + "\n0";
}

TEST_F(ContentServerTest, UnpinnedValuesComeFromTheClockAndTheVersionDownloadsNothing)
{
    ContentServerProcess server(RootArguments());
    // The server reads its clock somewhere between these two readings, so its reply must match one
    // of them.
    std::time_t before = std::time(nullptr);
    Reply time = Get(server, "/korvel23/getTime.php");
    std::time_t after = std::time(nullptr);
    // An hour may turn between the two readings.
    EXPECT_TRUE(time.Body == LocalTimeReply(before) || time.Body == LocalTimeReply(after)) << time.Body;
    EXPECT_EQ(Get(server, "/korvel23/brix23Version.txt").Body, "0:0");
}

TEST_F(ContentServerTest, RefusesPathsOutsideTheRoot)
{
    // Joining an absolute path to a std::filesystem::path drops the left side, so a request that
    // carries one could leave the root without any "..". It is tried as it stands and with its
    // first slash escaped.
    const std::string absoluteSecret = (_base / "secret.png").string();
    const std::string refused[] = {
        "/korvel23/Cards/../../secret.png",
        "/korvel23/Cards/%2e%2e/%2e%2e/secret.png",
        "/korvel23/Cards/%2e%2e%2f%2e%2e%2fsecret.png",
        "/korvel23/Cards/..%2F..%2Froot2%2Fsecret.png",
        "/korvel23/Cards/" + absoluteSecret,
        "/korvel23/Cards/%2F" + absoluteSecret.substr(1),
        "/korvel23/Cards/leak.png",
        "/korvel23/Cards/sibling.png",
        "/korvel23/..%2fsecret.png",
        "/korvel23/../secret.png",
        absoluteSecret,
        "/korvel23/Cards/notes.txt",
        "/korvel23/Cards/missing.png",
        "/korvel23/Cards/.png",
        "/korvel23/Cards/a.png%00.png",
        "/korvel23/saved23.db",
        "/korvel23/",
        "/",
    };
    ContentServerProcess server(RootArguments());
    for (const std::string& target : refused) {
        SCOPED_TRACE(target);
        Reply reply = Get(server, target);
        // Refused paths and files that do not exist get the same status.
        EXPECT_EQ(reply.Status, 404);
        EXPECT_EQ(reply.Body.find("SECRET"), std::string::npos);
    }
}

struct Picture {
    int Width = 0;
    int Height = 0;
    cairo_format_t Format = CAIRO_FORMAT_INVALID;
    // Rows follow each other without padding, so pixel (x, y) is at y * Width + x.
    std::vector<std::uint32_t> Pixels;

    // Cairo keeps an ARGB32 pixel as one 32-bit number with alpha in its top eight bits, whatever
    // the machine's byte order. x and y must lie inside the picture.
    std::uint32_t Alpha(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)] >> 24; }
};

// Decodes PNG bytes; an empty picture if they are not a PNG.
Picture DecodePng(const std::string& png)
{
    // Keeps the place reached in the bytes between cairo's calls. It refers to `png` without
    // copying it, which is enough because decoding ends before this function returns.
    struct Reader {
        const std::string& Bytes;
        std::size_t Offset = 0;
    } reader { png };
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // Cut-off data ends here as a read error, which cairo passes on as the surface's status
        // and which becomes the empty picture below.
        if (r->Offset + length > r->Bytes.size()) {
            return CAIRO_STATUS_READ_ERROR;
        }
        std::copy_n(r->Bytes.data() + r->Offset, length, data);
        r->Offset += length;
        return CAIRO_STATUS_SUCCESS;
    };
    // Cairo returns a surface object even when decoding fails, so it can be asked for its status
    // and is destroyed on either way out.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png_stream(read, &reader), cairo_surface_destroy);
    Picture picture;
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return picture;
    }
    picture.Width = cairo_image_surface_get_width(surface.get());
    picture.Height = cairo_image_surface_get_height(surface.get());
    picture.Format = cairo_image_surface_get_format(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < picture.Height; ++y) {
        // The stride is in bytes and may be larger than the pixels of a row need, so rows are
        // copied one at a time.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        picture.Pixels.insert(picture.Pixels.end(), row, row + picture.Width);
    }
    return picture;
}

TEST_F(ContentServerTest, PaintsATransparentPortraitForAFaceId)
{
    ContentServerProcess server(RootArguments());
    Reply reply = Get(server, "/faces/12345.png");
    ASSERT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.ContentType, "image/png");
    Picture face = DecodePng(reply.Body);
    // These checks end the test if they fail, since reading the pixels below relies on the size
    // and the format.
    ASSERT_EQ(face.Width, 256);
    ASSERT_EQ(face.Height, 256);
    ASSERT_EQ(face.Format, CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(face.Alpha(0, 0), 0u) << "the background is transparent";
    EXPECT_EQ(face.Alpha(255, 0), 0u);
    EXPECT_EQ(face.Alpha(128, 110), 255u) << "the face is opaque";
    EXPECT_EQ(face.Alpha(128, 250), 255u) << "so are the shoulders";
}

TEST_F(ContentServerTest, FacesDifferPerIdAndStayTheSameAcrossRuns)
{
    // Near neighbours are included on purpose: ids one digit apart, with a letter in front, and
    // with and without ".png". The last name has 60 characters before its ending, the longest that
    // is accepted.
    const std::string ids[] = { "12345.png",     "12346.png", "p12345.png",
                                "54321.png",     "1.png",     "200104.png",
                                "abc_DEF-9.png", "12345",     std::string(60, '7') + ".png" };
    std::vector<std::string> firstRun;
    {
        // The block ends the first server before the second starts, so equal faces must come from
        // the id and not from something kept in memory.
        ContentServerProcess server(RootArguments());
        std::set<std::string> distinct;
        for (const std::string& id : ids) {
            Reply reply = Get(server, "/faces/" + id);
            ASSERT_EQ(reply.Status, 200) << id;
            ASSERT_EQ(DecodePng(reply.Body).Width, 256) << id;
            EXPECT_TRUE(distinct.insert(reply.Body).second) << id << " looks like an earlier face";
            firstRun.push_back(reply.Body);
        }
    }
    ContentServerProcess again(RootArguments());
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        EXPECT_EQ(Get(again, "/faces/" + ids[i]).Body, firstRun[i]) << ids[i];
    }
}

TEST_F(ContentServerTest, RefusesFaceIdsThatAreNotPlainFileNames)
{
    // Covers empty names, dots, slashes and backslashes, a space, a NUL, a letter beyond ASCII and
    // a name of 61 characters, one more than is accepted. The path back to players23.db names a
    // file that is served under its own path, so a 404 shows that the detour is not followed.
    const std::string refused[] = {
        "/faces/",
        "/faces/..",
        "/faces/%2e%2e",
        "/faces/...png",
        "/faces/a..b.png",
        "/faces/../korvel23/players23.db",
        "/faces/..%2f..%2fsecret.png",
        "/faces/a/b.png",
        "/faces/a%2fb.png",
        "/faces/a%5cb.png",
        "/faces/a%20b.png",
        "/faces/%00.png",
        "/faces/%C3%A9.png",
        "/faces/" + std::string(61, '7') + ".png",
        "/faces",
    };
    ContentServerProcess server(RootArguments());
    for (const std::string& target : refused) {
        SCOPED_TRACE(target);
        EXPECT_EQ(Get(server, target).Status, 404);
    }
}

TEST_F(ContentServerTest, LogsOneLinePerRequest)
{
    // The time is pinned so that the length in the log is known: "45", "3", "14" and "0" with
    // three line breaks make 9 bytes.
    ContentServerProcess server(With({ "--day-of-year", "45", "--day-stamp", "3", "--hour", "14" }));
    Get(server, "/korvel23/getTime.php");
    Get(server, "/korvel23/missing.db");
    // A request path cannot start a line of its own in the log.
    Get(server, "/korvel23/x%0aGET%20/forged%20200%201");
    // The output is compared after the server has ended, when no more lines can follow.
    ASSERT_EQ(server.Stop(), 0);
    // The line break sent as %0a is logged as %0A and the spaces stay %20, so three requests give
    // exactly three lines.
    EXPECT_EQ(server.Output(),
              "GET /korvel23/getTime.php 200 9\n"
              "GET /korvel23/missing.db 404 14\n"
              "GET /korvel23/x%0AGET%20/forged%20200%201 404 14\n");
}

// A log that holds back the first line it is given until the test lets it go: a reply that
// arrives while the line is held went out before its line was written.
class HeldLog : public std::streambuf {
public:
    // True once a whole line has been written (and is being held).
    bool WaitForLine(std::chrono::seconds most)
    {
        // Waiting on the flag also covers a line that was written before this call. The result is
        // false if no line comes in time.
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, most, [this] { return _held; });
    }

    void Release()
    {
        std::lock_guard lock(_mutex);
        // Stays set, so later lines pass without being held.
        _released = true;
        _changed.notify_all();
    }

protected:
    // Both writers drop the text but report success; a failure would put the log stream into an
    // error state.
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    // The server ends each line with a flush.
    int sync() override
    {
        // Runs on the server's thread and keeps it here until Release. The wait gives up the mutex
        // meanwhile, so WaitForLine and Release can take it.
        std::unique_lock lock(_mutex);
        _held = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _released; });
        return 0;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _held = false;
    bool _released = false;
};

TEST_F(ContentServerTest, WritesTheLogLineBeforeTheReply)
{
    ContentServerSettings settings;
    settings.Root = _root;
    settings.Port = 0;
    // The log and its buffer are declared before the server, so they outlive it.
    HeldLog held;
    std::ostream log(&held);
    ContentServer server(settings, log);
    // Port 0 lets the system choose a free port, and Bind returns it. Binding comes before the
    // thread starts, so the client can connect even if Serve is not running yet.
    int port = server.Bind();
    ASSERT_GT(port, 0);
    std::thread serving([&server] { server.Serve(); });

    // The request runs on a thread of its own because it cannot finish while the line is held. A
    // missing reply becomes status 0.
    std::future<int> status = std::async(std::launch::async, [port] {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(10);
        httplib::Result result = client.Get("/korvel23/brix23Version.txt");
        return result ? result->status : 0;
    });
    // A failed check must not leave the test here: the server has to be released, stopped and
    // joined first, and destroying a running std::thread would end the whole program.
    EXPECT_TRUE(held.WaitForLine(std::chrono::seconds(5)));
    // The reply, had it been sent, would be here well within this time.
    EXPECT_EQ(status.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "the reply went out before its line was written";
    held.Release();
    EXPECT_EQ(status.get(), 200);
    server.Stop();
    serving.join();
}

// A raw connection from a chosen loopback address, for what a well-behaved client would never send.
class RawConnection {
public:
    RawConnection(int port, const std::string& from)
    {
        // Close-on-exec keeps the socket out of programs started later, which would otherwise hold
        // the connection open.
        _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        // The port is still 0 here, so only the sending address is fixed and the system picks the
        // port. The same structure is then filled with the server's address.
        if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ADD_FAILURE() << "cannot send from " << from;
        }
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ADD_FAILURE() << "cannot connect from " << from;
        }
    }
    ~RawConnection() { close(_socket); }
    // A copy would close the same socket twice.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False once the server has closed the connection.
    bool Send(const std::string& bytes) { return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }

    // Reads what has arrived, waiting at most `most` for more; true when the server has ended
    // the connection.
    bool ReadUntilClosed(std::chrono::milliseconds most)
    {
        // The end is fixed once, so data that keeps trickling in cannot stretch the wait.
        auto end = std::chrono::steady_clock::now() + most;
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd ready { _socket, POLLIN, 0 };
            // The time left is checked first because poll waits without limit when given a
            // negative number.
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            char buffer[4096];
            ssize_t count = recv(_socket, buffer, sizeof buffer, 0);
            // 0 is an orderly end and a negative count an error such as a reset; both mean that
            // the connection is over.
            if (count <= 0) {
                return true;
            }
            _received.append(buffer, static_cast<std::size_t>(count));
        }
    }

    const std::string& Received() const { return _received; }

private:
    int _socket = -1;
    std::string _received;
};

// Connections that send a request a byte every second: never slow enough for a read to time
// out, never done.
class Tricklers {
public:
    explicit Tricklers(int port) : _port(port) { }
    ~Tricklers()
    {
        {
            // Set under the mutex, so the sender cannot miss it between testing the flag and going
            // to sleep.
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _stopped.notify_all();
        // The thread exists only once Open has been called. It has to be joined before the
        // connections it uses are destroyed.
        if (_sender.joinable()) {
            _sender.join();
        }
    }

    void Open(const std::string& from, int count)
    {
        std::lock_guard lock(_mutex);
        for (int i = 0; i < count; ++i) {
            _connections.push_back(std::make_unique<RawConnection>(_port, from));
            // The request line is left unfinished, and each later "a" only makes its query longer.
            _connections.back()->Send("GET /korvel23/getTime.php?");
        }
        // One thread serves all connections, however often Open is called.
        if (!_sender.joinable()) {
            _sender = std::thread([this] { SendSlowly(); });
        }
    }

    // True if the server ends every connection within `most`.
    bool AllClosedWithin(std::chrono::seconds most)
    {
        auto end = std::chrono::steady_clock::now() + most;
        std::vector<RawConnection*> connections;
        {
            // The sender goes on meanwhile.
            std::lock_guard lock(_mutex);
            // The pointers remain valid after the lock is released: each connection has its own
            // allocation, and none is removed before the destructor. Reading without the lock lets
            // the sender go on.
            for (const auto& connection : _connections) {
                connections.push_back(connection.get());
            }
        }
        for (RawConnection* connection : connections) {
            // All connections share one deadline, so `most` limits the whole wait and not each
            // connection.
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (!connection->ReadUntilClosed(left)) {
                return false;
            }
        }
        return true;
    }

private:
    void SendSlowly()
    {
        std::unique_lock lock(_mutex);
        // Returns false after a second without a stop, which sends the next byte, and true as soon
        // as the stop is set, so the destructor does not wait out the second.
        while (!_stopped.wait_for(lock, std::chrono::seconds(1), [this] { return _stop; })) {
            for (const auto& connection : _connections) {
                // The result is ignored: the server may already have closed some connections, and
                // MSG_NOSIGNAL turns that into an error instead of a signal that would end the
                // test.
                connection->Send("a");
            }
        }
    }

    int _port;
    std::mutex _mutex;
    std::vector<std::unique_ptr<RawConnection>> _connections;
    std::condition_variable _stopped;
    bool _stop = false;
    std::thread _sender;
};

TEST_F(ContentServerTest, StopsCleanlyOnTerminateAndInterrupt)
{
    for (int signal : { SIGTERM, SIGINT }) {
        SCOPED_TRACE(signal);
        ContentServerProcess server(RootArguments());
        // An idle kept-alive connection must not hold the server up.
        httplib::Client client("127.0.0.1", server.Port());
        client.set_keep_alive(true);
        // The connection has to have been answered once to be open and idle when the signal comes.
        ASSERT_TRUE(client.Get("/korvel23/getCards.php"));
        // Nor may clients in the middle of sending a request.
        Tricklers tricklers(server.Port());
        tricklers.Open("127.0.0.2", 3);
        // The client and the tricklers are still alive here, so the server must end with their
        // connections open.
        EXPECT_EQ(server.Stop(signal), 0);
    }
}

TEST_F(ContentServerTest, StopsCleanlyRightAfterStarting)
{
    ContentServerProcess server(RootArguments());
    EXPECT_EQ(server.Stop(), 0);
}

TEST_F(ContentServerTest, RefusesBadCommandLines)
{
    const std::string root = _root.string();
    const std::string file = (_root / "info23.db").string();
    // Several values lie just outside what is accepted: hour 24, days 0 and 367, port 65536. The
    // other cases leave out the root, name a missing one or a file, use an unknown option, or give
    // an option without its value.
    const std::vector<std::string> cases[] = {
        {},
        { "--root", (_base / "missing").string() },
        { "--root", file },
        { "--root", root, "--hour", "24" },
        { "--root", root, "--day-of-year", "0" },
        { "--root", root, "--day-of-year", "367" },
        { "--root", root, "--day-stamp", "-1" },
        { "--root", root, "--decoy", "2" },
        { "--root", root, "--version", "61" },
        { "--root", root, "--version", "61:x" },
        { "--root", root, "--version", "61:55:1" },
        { "--root", root, "--port", "65536" },
        { "--root", root, "--port", "80a" },
        { "--root", root, "--speed", "1" },
        { "--root", root, "--hour" },
    };
    for (const std::vector<std::string>& arguments : cases) {
        std::string line;
        for (const std::string& word : arguments) {
            line += word + " ";
        }
        SCOPED_TRACE(line);
        // Exit code 2 stands for a bad command line; a port that is already taken gives 1.
        EXPECT_EQ(ContentServerProcess::ExitCodeOf(arguments), 2);
    }
}

TEST_F(ContentServerTest, FailsWhenItsPortIsTaken)
{
    ContentServerProcess first(RootArguments());
    // The first server keeps its port until the end of the test, so the second cannot bind it.
    EXPECT_EQ(ContentServerProcess::ExitCodeOf(With({ "--port", std::to_string(first.Port()) })), 1);
}

TEST_F(ContentServerTest, SlowClientsCannotHoldTheServerUp)
{
    ContentServerProcess server(With({ "--version", "61:55" }));
    Tricklers tricklers(server.Port());

    // Far more than the server has workers, all from one address.
    tricklers.Open("127.0.0.2", 200);
    Reply reply = Get(server, "/korvel23/brix23Version.txt");
    ASSERT_EQ(reply.Status, 200) << "another client is still answered";
    EXPECT_EQ(reply.Body, "61:55");

    // One each from many addresses: once the server is full, a new client is told so at once.
    for (int i = 10; i < 170; ++i) {
        tricklers.Open("127.0.0." + std::to_string(i), 1);
    }
    EXPECT_EQ(Get(server, "/korvel23/brix23Version.txt").Status, 503);

    // However slowly their bytes come, the server ends every one of them after a while.
    EXPECT_TRUE(tricklers.AllClosedWithin(std::chrono::seconds(20)));
    // Ending the slow connections must free their places, so the request that got 503 above is
    // answered again.
    EXPECT_EQ(Get(server, "/korvel23/brix23Version.txt").Status, 200);
    EXPECT_EQ(server.Stop(), 0);
}

TEST_F(ContentServerTest, RangesNeverMakeAReplyLargerThanTheFile)
{
    // Serving each range as a part would send the 12-byte file 801 times, 9,612 bytes before any
    // part headers.
    std::string overlapping = "bytes=0-11";
    for (int i = 0; i < 800; ++i) {
        overlapping += ",0-11";
    }
    struct Case {
        std::string Name;
        std::string Range;
        int Status;
        std::string Body;
    };
    // Range ends are inclusive, so 0-3 is four bytes. A single range gets 206 and its piece; a
    // list gets 200 and the whole file once, even when its ranges do not overlap.
    const Case cases[] = {
        { "one range", "bytes=0-3", 206, CARD_A.substr(0, 4) },   { "one open range", "bytes=5-", 206, CARD_A.substr(5) },
        { "801 times the whole file", overlapping, 200, CARD_A }, { "two overlapping ranges", "bytes=0-3,2-5", 200, CARD_A },
        { "two separate ranges", "bytes=0-1,4-5", 200, CARD_A },
    };
    ContentServerProcess server(RootArguments());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reply reply = Get(server, "/korvel23/Cards/a.png", { { "Range", c.Range } });
        EXPECT_EQ(reply.Status, c.Status);
        // Size and content are compared apart, so a reply that is far too large shows as a number
        // instead of being printed in full.
        EXPECT_EQ(reply.Body.size(), c.Body.size());
        EXPECT_TRUE(reply.Body == c.Body);
    }
}

TEST_F(ContentServerTest, RefusesRequestsWithABodyWithoutReadingIt)
{
    // The bodies are announced and never sent: a server that waited to read them would not answer.
    const std::string requests[] = {
        "POST /korvel23/getTime.php HTTP/1.1\r\nHost: a\r\nContent-Length: 1500000000\r\n\r\n",
        "PUT /korvel23/players23.db HTTP/1.1\r\nHost: a\r\nContent-Length: 1500000000\r\n\r\n",
        "POST /korvel23/getTime.php HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n",
    };
    ContentServerProcess server(RootArguments());
    for (const std::string& request : requests) {
        SCOPED_TRACE(request.substr(0, request.find('\r')));
        // An ordinary client would go on to send the body it announced, so the headers are written
        // by hand.
        RawConnection connection(server.Port(), "127.0.0.1");
        connection.Send(request);
        // The connection must be closed and not just answered, since body bytes arriving later
        // would otherwise be taken for the next request.
        EXPECT_TRUE(connection.ReadUntilClosed(std::chrono::seconds(3)));
        // rfind from position 0 can match only at the very start, so this checks that the reply
        // begins with the 405 status line.
        EXPECT_EQ(connection.Received().rfind("HTTP/1.1 405 ", 0), 0u) << connection.Received();
    }
}

}
}
