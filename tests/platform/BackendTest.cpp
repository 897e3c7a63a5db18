// The backend contract: every hook a backend can install goes back to its
// default with ResetBackends, and the list of hooks names each one tested here.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/store/in_memory_device_store.h"
#include "platform/time.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

// Stands in for a device and produces no sound. Only its name matters here, since the audio case
// tells it from the default by comparing names.
class QuietAudio : public AudioBackend {
public:
    std::string_view name() const override { return "quiet"; }
    AudioVoice Play(const AudioClipPtr&, float, bool) override { return 1; }
    void Stop(AudioVoice) override {}
    void SetVolume(AudioVoice, float) override {}
    bool IsPlaying(AudioVoice) const override { return false; }
    float PlaybackTime(AudioVoice) const override { return 0.0f; }
};

struct HookCase {
    std::string_view name;
    // Must leave a state that atDefault can tell from the default; the test checks this before it
    // resets anything.
    std::function<void()> install;     // something other than the default
    // May do more than look: some probes run an engine frame or draw a random number, so calling
    // one can move the engine on.
    std::function<bool()> atDefault;   // reads the hook back
};

class BackendTest : public testing::EngineTest {};

TEST_F(BackendTest, EveryHookGoesBackToItsDefault) {
    // The random probe draws a number from the current source and compares it with the first
    // number of a new source with this seed. Right after the install the two are equal, which
    // shows that the seeded source is in use.
    constexpr uint64_t kSeed = 7;
    int renders = 0;
    // Declared outside the cases because the engine is handed its address, so it has to outlive
    // the time it is installed.
    ScriptedInputSource input;
    const std::vector<HookCase> cases = {
        {"realtime clock", [] { Engine::SetRealtimeSource([] { return 1000.0; }); },
         [] {
             // The frame brings both clocks up to date before they are compared. The installed
             // source stays at 1000 s, so the two can agree only once it is gone.
             Engine::Frame(0.25f);
             return Time::realtimeSinceStartup() == Time::unscaledTime();
         }},
        {"local clock", [] { InstallLocalClock(std::make_unique<ManualLocalClock>()); },
         [] { return dynamic_cast<const SystemLocalClock*>(&CurrentLocalClock()) != nullptr; }},
        {"input source",
         [&input] {
             // A finger is put down and sampled so that a touch is on record. Resetting must then
             // drop that touch as well as the source, since the probe checks both.
             input.tracker().FingerDown(0, {10, 10});
             Input::SetSource(&input);
             Input::SampleFrame();
         },
         [] { return Input::source() == nullptr && Input::touchCount() == 0; }},
        {"renderer", [&renders] { Engine::SetRenderHook([&renders] { ++renders; }); },
         [&renders] {
             const int before = renders;
             Engine::Frame(0.02f);
             return renders == before;
         }},
        {"audio device", [] { Audio::SetBackend(std::make_unique<QuietAudio>()); },
         [] { return Audio::Backend().name() == "null"; }},
        {"device store",
         [] {
             // The default here is also an in-memory store, so its type alone cannot show whether
             // the reset worked. The key marks this particular store, and a store without it is a
             // new one.
             auto store = std::make_unique<InMemoryDeviceStore>();
             store->SetInt("probe", 1);
             InstallDeviceStore(std::move(store));
         },
         [] {
             DeviceStore& store = CurrentDeviceStore();
             return dynamic_cast<InMemoryDeviceStore*>(&store) && !store.HasKey("probe");
         }},
        {"link opener", [] { Links::SetOpener(std::make_unique<RecordingLinkOpener>()); },
         [] { return dynamic_cast<XdgLinkOpener*>(&Links::Current()) != nullptr; }},
        {"reachability",
         [] {
             Network::SetReachabilitySource(
                 std::make_unique<FixedReachability>(NetworkReachability::NotReachable));
         },
         [] { return dynamic_cast<KernelReachability*>(&Network::CurrentReachabilitySource()) != nullptr; }},
        {"random source", [] { InstallRandomSource(RandomSource(kSeed)); },
         [] { return CurrentRandomSource().NextU64() != RandomSource(kSeed).NextU64(); }},
        {"screen",
         [] {
             Screen::SetSize(320, 480);
             Screen::SetDpi(96.0f);
         },
         [] { return Screen::width() == 1080 && Screen::height() == 1920 && Screen::dpi() == 160.0f; }},
        {"data folder", [] { Resources::SetDataDir("/nowhere/data"); },
         [] { return Resources::DataDir() == Resources::DefaultDataDir(); }},
        {"user data folder", [] { SetUserDataDir("/nowhere/saves"); },
         [] { return UserDataDir() == DefaultUserDataDir(ProcessEnvironment()); }},
    };

    std::vector<std::string_view> tested, listed;
    for (const HookCase& c : cases) tested.push_back(c.name);
    for (const BackendHook& hook : BackendHooks()) listed.push_back(hook.name);
    // Compares order as well as names, so a new hook needs a case at the same position as in the
    // list. It stops the test on a mismatch, before any hook is installed.
    ASSERT_EQ(tested, listed) << "every hook of the contract has a case here";

    // All hooks are installed before any is checked, so a single reset has to undo all of them
    // together.
    for (const HookCase& c : cases) c.install();
    // Without this pass, a probe that reported the default no matter what would make the check
    // after the reset worthless.
    for (const HookCase& c : cases) EXPECT_FALSE(c.atDefault()) << c.name << ": the installed hook did not take";
    ResetBackends();
    for (const HookCase& c : cases) EXPECT_TRUE(c.atDefault()) << c.name << " is not back at its default";
}

}  // namespace
}  // namespace lc
