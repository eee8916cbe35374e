#pragma once

#include <functional>
#include <vector>

namespace engine {

/// A list of listeners a widget calls (onClick, onValueChanged).
template <class... Args>
class Signal {
public:
    void AddListener(std::function<void(Args...)> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    /// Calls every listener; listeners added or removed meanwhile take effect next time.
    void Invoke(Args... args) const {
        const auto copy = listeners_;
        for (const auto& fn : copy)
            fn(args...);
    }
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
