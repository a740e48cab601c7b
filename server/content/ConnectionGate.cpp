/*
 * Admit and Release keep a total and a per-address count under one mutex, and a Ticket pairs each
 * successful Admit with one Release through its destructor. Tickets hold a plain pointer to the
 * gate, so the gate must outlive them.
 */
#include "ConnectionGate.h"

#include <utility>

namespace korvel {

ConnectionGate::Ticket::Ticket(ConnectionGate& gate, std::string address) : _gate(&gate), _address(std::move(address)) { }

ConnectionGate::Ticket::~Ticket()
{
    if (_gate) {
        _gate->Release(_address);
    }
}

// Clearing the source's pointer leaves one owner of the place, so a moved-from ticket releases
// nothing when it is destroyed.
ConnectionGate::Ticket::Ticket(Ticket&& other) noexcept
    : _gate(std::exchange(other._gate, nullptr)), _address(std::move(other._address))
{
}

ConnectionGate::ConnectionGate(std::size_t maxConnections, std::size_t maxPerAddress)
    : _maxConnections(maxConnections), _maxPerAddress(maxPerAddress)
{
}

std::optional<ConnectionGate::Ticket> ConnectionGate::Admit(const std::string& address)
{
    std::lock_guard lock(_mutex);
    std::size_t& fromAddress = _openPerAddress[address];
    if (_open >= _maxConnections || fromAddress >= _maxPerAddress) {
        // The lookup above inserted a zero entry for a new address; dropping it keeps refused
        // addresses from growing the map.
        if (fromAddress == 0) {
            _openPerAddress.erase(address);
        }
        return std::nullopt;
    }
    ++_open;
    ++fromAddress;
    return Ticket(*this, address);
}

void ConnectionGate::Release(const std::string& address)
{
    std::lock_guard lock(_mutex);
    --_open;
    auto found = _openPerAddress.find(address);
    if (--found->second == 0) {
        _openPerAddress.erase(found);
    }
}

}
