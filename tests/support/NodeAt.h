#pragma once
#include "engine/AutomationHost.h"
#include "engine/Node.h"

#include <stdexcept>
#include <string>

namespace korvel {

// A node by its script path ("PackStoreView/_myPacksScroll/[0]"): the first name through the
// host, then children by name, "[N]" a list's item N (scrolled into view). Throws when a part
// is not there, so that a test names the path it could not find.
inline Node& NodeAt(const AutomationHost& host, const std::string& path)
{
    const auto slash = path.find('/');
    Node* node = host.ResolveRoot(path.substr(0, slash));
    std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    while (node && !rest.empty()) {
        const auto next = rest.find('/');
        const std::string part = rest.substr(0, next);
        rest = next == std::string::npos ? std::string() : rest.substr(next + 1);
        node = part.front() == '[' ? node->ItemAt(std::stoi(part.substr(1))) : node->FindChild(part);
    }
    if (!node)
        throw std::runtime_error("no node " + path);
    return *node;
}

}
