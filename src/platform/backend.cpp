#include "platform/backend.h"

#include <array>

namespace lc {
namespace {

constexpr std::array<BackendHook, 12> kHooks{{
    {"realtime clock", [] { Engine::SetRealtimeSource({}); }},
    {"local clock", [] { InstallLocalClock(nullptr); }},
    {"input source",
     [] {
         Input::SetSource(nullptr);
         Input::Clear();
     }},
    {"renderer", [] { Engine::SetRenderHook({}); }},
    {"audio device", [] { Audio::SetBackend(nullptr); }},
    {"device store", [] { InstallDeviceStore(nullptr); }},
    {"link opener", [] { Links::SetOpener(nullptr); }},
    {"reachability", [] { Network::SetReachabilitySource(nullptr); }},
    {"random source", [] { ResetRandomSource(); }},
    {"screen",
     [] {
         Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
         Screen::SetDpi(Screen::kDefaultDpi);
     }},
    {"data folder", [] { Resources::SetDataDir(Resources::DefaultDataDir()); }},
    {"user data folder", [] { SetUserDataDir({}); }},
}};

}  // namespace

std::span<const BackendHook> BackendHooks() { return kHooks; }

void ResetBackends() {
    for (const BackendHook& hook : kHooks) hook.reset();
}

}  // namespace lc
