// Rooms benchmark: simulated phones on loopback against one korvel23-rooms-server (one thread).
// For each load, twice as many connections as rooms meet in two-player rooms, every room's
// master sends a call a second (spread over the second) and every phone pings every 2 s, as
// the game does. Prints, per load, the fan-out latency of a call (from sending to each of the
// two players receiving it; goal p99 <= 5 ms), whether every call arrived, and the server's
// memory per room (resident size growth over the empty server, connections included); then
// the most rooms held within the latency goal (goal >= 5,000).
// Run by hand: build/bin/korvel_bench_rooms_bench [seconds of load per step, default 5]
#include "services/RoomsFrame.h"
#include "support/RoomsServerProcess.h"

#include <asio.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

namespace {
using namespace korvel;
using nlohmann::json;
using WallClock = std::chrono::steady_clock;

// A step counts toward the printed maximum only when its 99th percentile is at or below this and
// every call arrived.
constexpr double LATENCY_GOAL_MS = 5.0;
constexpr int ROOM_GOAL = 5000;
// Rooms per step, in rising order, because main keeps the last step that passes as the most rooms
// held. The largest step opens 16,000 phones, which must stay below the connection limit Run gives
// the server.
const std::vector<int> STEPS = { 1000, 5000, 8000 };

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "rooms benchmark: %s\n", why.c_str());
    std::exit(1);
}

// Resident memory from the VmRSS line of /proc, in KiB. The number starts after the six characters
// of the label; stol skips the blanks before it and stops at the unit. A missing file or line
// gives 0.
long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// User and system time the process has used, in seconds.
double CpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The process name stands in parentheses and may itself hold spaces or parentheses, so the
    // split into fields starts two characters after the last closing one, at field 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    // Fields 14 and 15 are the user and system time in clock ticks. The earlier ones are read only
    // to step over them.
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Phone;

// Every phone on one event loop, as one more process beside the server.
struct Simulation {
    // Declared before Phones, so it is destroyed after them: the sockets need their io_context
    // until they are gone.
    asio::io_context Io { 1 };
    // Held by pointer because the pending handlers capture a phone's address, which must not move
    // when the vector grows.
    std::vector<std::unique_ptr<Phone>> Phones;
    // Each room has a single slot, overwritten by its next call, so a latency is right only if the
    // call arrives before the master sends again a second later.
    std::vector<WallClock::time_point> CallSentAt; // by room id
    std::vector<double> LatenciesMs;
    long CallsReceived = 0;
    int Connected = 0;
    int InLobby = 0;
    int InRoom = 0;

    // Runs handlers on the calling thread until done() holds. The counters that done() reads
    // change only inside those handlers, so they need no locks.
    template <typename Done>
    void RunUntil(Done done, std::chrono::seconds most = std::chrono::seconds(60))
    {
        const auto deadline = WallClock::now() + most;
        while (!done()) {
            if (WallClock::now() > deadline)
                Fail("the server did not keep up while the rooms were set up");
            // The wait is capped at 10 ms so that the deadline is still checked when the server
            // sends nothing.
            Io.run_one_for(std::chrono::milliseconds(10));
        }
    }
};

// One simulated player. Its reads form an endless chain, header then body then the next header,
// while its writes go through a queue; both run as handlers on the simulation's loop and report
// back through the shared counters.
struct Phone {
    Phone(Simulation& simulation) : Sim(simulation), Socket(simulation.Io) { }

    void Connect(int port)
    {
        Socket.async_connect({ asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port) },
                             [this](const asio::error_code& error) {
                                 if (error)
                                     Fail("cannot connect: " + error.message());
                                 // Small frames go out at once instead of waiting to be merged,
                                 // which would add to the measured latency.
                                 Socket.set_option(asio::ip::tcp::no_delay(true));
                                 // Closing sends a reset: no TIME_WAIT left to use up the ports.
                                 Socket.set_option(asio::socket_base::linger(true, 0));
                                 ReadHeader();
                                 Send({ { "op", "hello" }, { "nickname", "bench" }, { "gameVersion", "57" } });
                             });
    }
    // Two composed writes on one socket must not overlap, so a request only joins the queue while
    // another is being written; the completion handler then sends the next.
    void Send(const json& request)
    {
        Unsent.push_back(RoomsFrame::Encode(request.dump()));
        if (!Writing)
            WriteNext();
    }
    void WriteNext()
    {
        Writing = true;
        // The buffer refers to the queued string without copying it. The string therefore stays at
        // the front until the write completes, and a deque keeps it in place while others are
        // added behind it.
        asio::async_write(Socket, asio::buffer(Unsent.front()), [this](const asio::error_code& error, std::size_t) {
            if (error)
                Fail("a write failed: " + error.message());
            Unsent.pop_front();
            Writing = false;
            if (!Unsent.empty())
                WriteNext();
        });
    }
    void ReadHeader()
    {
        asio::async_read(Socket, asio::buffer(Header), [this](const asio::error_code& error, std::size_t) {
            // Returning without another read ends the chain for this phone.
            if (error)
                return;
            // The body must have its exact length before the read, since async_read finishes only
            // when the whole buffer is full.
            Body.resize(RoomsFrame::Length(Header));
            asio::async_read(Socket, asio::buffer(Body), [this](const asio::error_code& error, std::size_t) {
                if (error)
                    return;
                OnMessage(json::parse(Body));
                ReadHeader();
            });
        });
    }
    void OnMessage(const json& message)
    {
        const std::string event = message.at("ev");
        if (event == "connected") {
            ++Sim.Connected;
        } else if (event == "lobbyJoined") {
            ++Sim.InLobby;
        } else if (event == "roomJoined") {
            Room = message.at("room").at("id");
            ++Sim.InRoom;
        } else if (event == "call") {
            // Sender and receivers share one process and one clock, so the difference needs no
            // correction. The master receives its own call too, giving two latencies per call.
            const auto latency = WallClock::now() - Sim.CallSentAt.at(static_cast<std::size_t>(Room));
            Sim.LatenciesMs.push_back(std::chrono::duration<double, std::milli>(latency).count());
            ++Sim.CallsReceived;
        } else if (event == "disconnect") {
            Fail("the server dropped a phone: " + message.value("reason", ""));
        }
    }

    Simulation& Sim;
    asio::ip::tcp::socket Socket;
    RoomsFrame::Header Header {};
    std::string Body;
    std::deque<std::string> Unsent;
    bool Writing = false;
    // Id given by the server, 0 until roomJoined arrives.
    int Room = 0;
};

struct StepResult {
    int Rooms = 0;
    double P50 = 0, P99 = 0, Max = 0;
    long Sent = 0, Received = 0;
    double KiBPerRoom = 0;
    double ServerCpu = 0, BenchCpu = 0;
};

// Measures one load on a fresh server: connect, join the lobby, fill the rooms, then time calls.
// Each setup stage waits for the counter of the one before, so no phone asks for something the
// server has not yet made possible.
StepResult Run(int rooms, int seconds)
{
    RoomsServerProcess server({ "--max-connections", "20000" });
    const long emptyKiB = ResidentKiB(server.Pid());
    Simulation sim;
    const int phones = 2 * rooms;
    // In batches, so that the listen queue never overflows.
    for (int first = 0; first < phones; first += 500) {
        for (int i = first; i < std::min(phones, first + 500); ++i) {
            sim.Phones.push_back(std::make_unique<Phone>(sim));
            sim.Phones.back()->Connect(server.Port());
        }
        sim.RunUntil([&] { return sim.Connected == static_cast<int>(sim.Phones.size()); });
    }
    for (auto& phone : sim.Phones)
        phone->Send({ { "op", "joinLobby" }, { "lobby", "PlayerPicker" } });
    sim.RunUntil([&] { return sim.InLobby == phones; });
    // The even phones make the rooms, the odd ones find them.
    for (int i = 0; i < phones; i += 2)
        sim.Phones[static_cast<std::size_t>(i)]->Send(
            { { "op", "createRoom" }, { "name", "bench" }, { "maxPlayers", 2 }, { "emptyRoomTtlMs", 0 } });
    // All rooms must exist before the odd phones look for one. With 1,000 rooms the counter stops
    // at 1,000 here and reaches 2,000 once each room has its second player.
    sim.RunUntil([&] { return sim.InRoom == rooms; });
    for (int i = 1; i < phones; i += 2)
        sim.Phones[static_cast<std::size_t>(i)]->Send({ { "op", "joinRandomRoom" } });
    sim.RunUntil([&] { return sim.InRoom == phones; });
    int largestRoom = 0;
    for (auto& phone : sim.Phones)
        largestRoom = std::max(largestRoom, phone->Room);
    // Room ids index this directly, hence the extra slot: a largest id of 5,000 needs 5,001
    // entries.
    sim.CallSentAt.resize(static_cast<std::size_t>(largestRoom) + 1);
    // Taken before the first call, so the growth covers connections and rooms but not the traffic.
    const long fullKiB = ResidentKiB(server.Pid());

    // Each millisecond, a thousandth of the masters call and a two-thousandth of the phones ping.
    long sent = 0;
    asio::steady_timer tick(sim.Io);
    const double serverCpu = CpuSeconds(server.Pid());
    const double benchCpu = CpuSeconds(getpid());
    const auto start = WallClock::now();
    const auto end = start + std::chrono::seconds(seconds);
    long tickNumber = 0;
    // A std::function, because the handler has to name itself to run again.
    std::function<void()> onTick = [&] {
        const long callSlot = tickNumber % 1000;
        // With 5,000 rooms, slot 7 picks rooms 7, 1007, 2007, 3007 and 4007. Five calls a tick
        // make 5,000 a second, one per room. Phone 2 * room is the even one that created a room.
        for (int room = static_cast<int>(callSlot); room < rooms; room += 1000) {
            Phone& master = *sim.Phones[static_cast<std::size_t>(2 * room)];
            sim.CallSentAt[static_cast<std::size_t>(master.Room)] = WallClock::now();
            master.Send({ { "op", "call" }, { "name", "NextRoundStarted" }, { "args", json::array() } });
            ++sent;
        }
        const long pingSlot = tickNumber % 2000;
        for (long phone = pingSlot; phone < phones; phone += 2000)
            sim.Phones[static_cast<std::size_t>(phone)]->Send({ { "op", "ping" } });
        ++tickNumber;
        // Due times count from the start, not from now, so a late tick does not shift the ones
        // after it; overdue ticks run back to back until the schedule is caught up.
        tick.expires_at(start + std::chrono::milliseconds(tickNumber));
        if (tick.expiry() < end)
            tick.async_wait([&](const asio::error_code&) { onTick(); });
    };
    onTick();
    // The extra 200 ms let the last calls arrive after the ticks stop.
    sim.Io.run_until(end + std::chrono::milliseconds(200));
    const double loaded = std::chrono::duration<double>(WallClock::now() - start).count();

    StepResult result { .Rooms = rooms,
                        .Sent = sent,
                        .Received = sim.CallsReceived,
                        .ServerCpu = (CpuSeconds(server.Pid()) - serverCpu) / loaded,
                        .BenchCpu = (CpuSeconds(getpid()) - benchCpu) / loaded };
    auto& latencies = sim.LatenciesMs;
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        result.P50 = latencies[latencies.size() / 2];
        // With 50,000 latencies this is the sorted entry at index 49,500.
        result.P99 = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
        result.Max = latencies.back();
    }
    result.KiBPerRoom = static_cast<double>(fullKiB - emptyKiB) / rooms;
    for (auto& phone : sim.Phones)
        phone->Socket.close();
    return result;
}
}

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("rooms benchmark: one server thread, a call a second per room, a ping every 2 s per phone, %d s a step\n",
                seconds);
    std::printf("%8s %10s %10s %10s %10s %14s %14s %12s %12s\n", "rooms", "calls/s", "p50 ms", "p99 ms", "max ms", "delivered",
                "KiB per room", "server CPU", "phones CPU");
    int most = 0;
    for (int rooms : STEPS) {
        const StepResult result = Run(rooms, seconds);
        // Both players receive each call, so 25,000 sent must give exactly 50,000 received.
        const bool complete = result.Received == 2 * result.Sent;
        std::printf("%8d %10.0f %10.3f %10.3f %10.3f %7ld/%-6ld %14.1f %11.0f%% %11.0f%%\n", result.Rooms,
                    static_cast<double>(result.Sent) / seconds, result.P50, result.P99, result.Max, result.Received,
                    2 * result.Sent, result.KiBPerRoom, 100 * result.ServerCpu, 100 * result.BenchCpu);
        if (complete && result.P99 <= LATENCY_GOAL_MS)
            most = rooms;
    }
    std::printf("most rooms with every call delivered and p99 <= %.0f ms: %d (goal >= %d)\n", LATENCY_GOAL_MS, most, ROOM_GOAL);
    return 0;
}
