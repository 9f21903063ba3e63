#pragma once
// A multicast callback: handlers run in the order they were added. Adding the same handler twice makes
// it run twice, as a second subscription should. Handlers may add or remove handlers while it is raised;
// those changes take effect from the next raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Handler h) {
        Id id = next_++;
        handlers_.push_back({id, std::move(h)});
        return id;
    }
    void Remove(Id id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

    void Raise(Args... args) const {
        auto snapshot = handlers_;
        for (auto& e : snapshot)
            if (e.handler) e.handler(args...);
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Id next_ = 1;
};

}  // namespace eng
