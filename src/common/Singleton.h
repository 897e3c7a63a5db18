#pragma once
// Plain single instance created on first use with T's parameterless constructor
// and kept for the process. Main thread only; no lock.

#include <memory>

namespace lc {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!Slot()) Slot() = std::make_unique<T>();
        return *Slot();
    }
    static bool Exists() { return static_cast<bool>(Slot()); }
    // Drops the instance so that the next access builds a fresh one (tests, restarts).
    static void ResetInstance() { Slot().reset(); }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace lc
