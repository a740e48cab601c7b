#pragma once
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace korvel {

// Counts the connections being served, all together and per client address, so that no
// address, and no crowd of them, can take every worker.
class ConnectionGate {
public:
    // Held while a connection is served; gives its place back when it goes.
    class Ticket {
    public:
        ~Ticket();
        Ticket(Ticket&& other) noexcept;
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        Ticket& operator=(Ticket&&) = delete;

    private:
        friend class ConnectionGate;
        Ticket(ConnectionGate& gate, std::string address);

        ConnectionGate* _gate;
        std::string _address;
    };

    ConnectionGate(std::size_t maxConnections, std::size_t maxPerAddress);

    // A ticket for a new connection from `address`, or none when it would pass either limit.
    std::optional<Ticket> Admit(const std::string& address);

private:
    void Release(const std::string& address);

    std::size_t _maxConnections;
    std::size_t _maxPerAddress;
    std::mutex _mutex;
    std::size_t _open = 0;
    std::map<std::string, std::size_t> _openPerAddress;
};

}
