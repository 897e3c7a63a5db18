#pragma once
// Observable values and event streams. A subscription is an RAII object owned by
// the subscriber: when it is destroyed (with its screen), no more calls reach it.
// Subscribing or unsubscribing from inside a callback is safe.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lc {

namespace detail {
template <typename T>
struct ObserverList {
    struct Entry {
        uint64_t id;
        std::function<void(const T&)> fn;
    };
    std::vector<Entry> entries;
    uint64_t nextId = 1;

    void Notify(const T& value) {
        // Copy ids first: callbacks may add or remove observers.
        std::vector<uint64_t> ids;
        ids.reserve(entries.size());
        for (auto& e : entries) ids.push_back(e.id);
        for (uint64_t id : ids) {
            for (auto& e : entries)
                if (e.id == id) {
                    auto fn = e.fn;  // keep alive if the callback unsubscribes itself
                    fn(value);
                    break;
                }
        }
    }
    void Remove(uint64_t id) {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->id == id) { entries.erase(it); return; }
    }
};
}  // namespace detail

// Ends its subscription when destroyed or reset.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) { Dispose(); cancel_ = std::exchange(o.cancel_, nullptr); }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }
    void Dispose() {
        if (cancel_) { auto c = std::move(cancel_); cancel_ = nullptr; c(); }
    }
    bool Active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// A bag of subscriptions that ends them all together.
class SubscriptionBag {
public:
    void Add(Subscription s) { subs_.push_back(std::move(s)); }
    void Clear() { subs_.clear(); }
    size_t Size() const { return subs_.size(); }

private:
    std::vector<Subscription> subs_;
};

// An event stream (clicks, notices).
template <typename T>
class Subject {
public:
    Subject() : list_(std::make_shared<detail::ObserverList<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> fn) {
        uint64_t id = list_->nextId++;
        list_->entries.push_back({id, std::move(fn)});
        std::weak_ptr<detail::ObserverList<T>> weak = list_;
        return Subscription([weak, id] {
            if (auto l = weak.lock()) l->Remove(id);
        });
    }
    void OnNext(const T& value) {
        auto keep = list_;
        keep->Notify(value);
    }
    size_t ObserverCount() const { return list_->entries.size(); }

private:
    std::shared_ptr<detail::ObserverList<T>> list_;
};

struct Unit {
    bool operator==(const Unit&) const = default;
};

// A value holder that notifies at subscription and on every change
// (setting an equal value does not notify).
template <typename T>
class ReactiveProperty {
public:
    ReactiveProperty() : list_(std::make_shared<detail::ObserverList<T>>()) {}
    explicit ReactiveProperty(T initial) : value_(std::move(initial)), list_(std::make_shared<detail::ObserverList<T>>()) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value_; }
    void SetValue(T v) {
        if (v == value_) return;
        value_ = std::move(v);
        auto keep = list_;
        T copy = value_;
        keep->Notify(copy);
    }
    // Notifies even when the value is unchanged.
    void SetValueAndForceNotify(T v) {
        value_ = std::move(v);
        auto keep = list_;
        T copy = value_;
        keep->Notify(copy);
    }
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> fn) {
        uint64_t id = list_->nextId++;
        list_->entries.push_back({id, fn});
        std::weak_ptr<detail::ObserverList<T>> weak = list_;
        Subscription sub([weak, id] {
            if (auto l = weak.lock()) l->Remove(id);
        });
        T copy = value_;
        fn(copy);
        return sub;
    }
    size_t ObserverCount() const { return list_->entries.size(); }

private:
    T value_{};
    std::shared_ptr<detail::ObserverList<T>> list_;
};

}  // namespace lc
