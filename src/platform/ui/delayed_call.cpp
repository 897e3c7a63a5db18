#include "platform/ui/delayed_call.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"

namespace lc {
namespace {

class DelayedCallRunner : public Component {
public:
    struct Call {
        uint64_t id;
        float remaining;
        bool unscaled;
        int64_t addedFrame;
        std::function<void()> fn;
    };
    std::vector<Call> calls;
    std::vector<Call> dispatching;  // due this frame; a Kill may still reach them

    void Cancel(uint64_t id) {
        std::erase_if(calls, [&](const Call& c) { return c.id == id; });
        std::erase_if(dispatching, [&](const Call& c) { return c.id == id; });
    }

protected:
    void Update() override {
        const int64_t frame = Time::frameCount();
        std::vector<Call> keep;
        for (Call& c : calls) {
            // A call added during this frame starts counting from the next one.
            if (c.addedFrame != frame) c.remaining -= c.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
            (c.addedFrame != frame && c.remaining <= 1e-6f ? dispatching : keep).push_back(std::move(c));
        }
        calls = std::move(keep);
        while (!dispatching.empty()) {
            Call c = std::move(dispatching.front());
            dispatching.erase(dispatching.begin());
            try {
                c.fn();
            } catch (const std::exception& e) {
                Debug::LogException(std::string("DelayedCall: ") + e.what());
            }
        }
    }
};

Ref<DelayedCallRunner>& RunnerRef() {
    static Ref<DelayedCallRunner> runner;
    return runner;
}

DelayedCallRunner* Runner(bool create) {
    Ref<DelayedCallRunner>& r = RunnerRef();
    if (!r && create) {
        GameObject* go = GameObject::Create("[DelayedCalls]");
        GameObject::DontDestroyOnLoad(go);
        r = go->AddComponent<DelayedCallRunner>();
    }
    return r.Get();
}

uint64_t g_nextId = 1;

}  // namespace

void DelayedCallHandle::Kill() {
    if (DelayedCallRunner* r = Runner(false)) r->Cancel(id_);
}

bool DelayedCallHandle::IsPending() const {
    DelayedCallRunner* r = Runner(false);
    auto has = [&](const std::vector<DelayedCallRunner::Call>& v) {
        return std::any_of(v.begin(), v.end(), [&](const auto& c) { return c.id == id_; });
    };
    return r && (has(r->calls) || has(r->dispatching));
}

DelayedCallHandle DOVirtual::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    if (!callback) return {};
    const uint64_t id = g_nextId++;
    Runner(true)->calls.push_back({id, delay, ignoreTimeScale, Time::frameCount(), std::move(callback)});
    return DelayedCallHandle(id);
}

}  // namespace lc
