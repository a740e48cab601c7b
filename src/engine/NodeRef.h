#pragma once
#include <memory>

namespace korvel {

// A weak handle on a node: empty once the node has been freed. Tweens, input capture and
// late callbacks hold these instead of raw pointers.
template <typename T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T& node) : _life(node.Life()), _node(&node) { }

    T* Get() const { return _life.expired() ? nullptr : _node; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* node) const { return Get() == node; }
    void Reset()
    {
        _life.reset();
        _node = nullptr;
    }

private:
    std::weak_ptr<const void> _life;
    T* _node = nullptr;
};

}
