// Cost of resuming routines: many components each waiting a frame at a time.
#include <benchmark/benchmark.h>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/routine.h"
#include "platform/world.h"

namespace {

class Ticker : public lc::Component {
public:
    long ticks = 0;
    lc::Routine Run() {
        for (;;) {
            ++ticks;
            co_await lc::NextFrame();
        }
    }
};

void BM_RoutineResume(benchmark::State& state) {
    lc::World::Reset();
    lc::Engine::ResetTime();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* t = lc::GameObject::Create("t")->AddComponent<Ticker>();
        t->StartCoroutine(t->Run());
    }
    lc::Engine::Frame(0.001f);  // nothing physics-related: 1 ms frames
    for (auto _ : state) lc::Engine::Frame(0.001f);
    state.SetItemsProcessed(state.iterations() * count);
    // Frame overhead is included; with many routines it is the resume cost.
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    lc::World::Reset();
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Arg(10000);

}  // namespace
