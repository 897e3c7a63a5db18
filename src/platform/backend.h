#pragma once
// The backend contract: every hook and service through which a backend (the
// window, the headless runner, the screenshot renderer, a test) plugs into the
// engine, listed in one place. The engine and the game reach the outside world
// only through these. Each one has a default that needs no window, no sound
// device and no files of the player's, so a process that installs nothing runs
// headless with an empty in-memory store.
//
// A backend installs what it provides when it starts and puts it back when it
// stops; ResetBackends() puts back all of them at once. A new hook goes into the
// table below, into BackendHooks() and into the reset test.
//
//   Hook              Installed with                          Default
//   ----------------  --------------------------------------  ------------------------------------
//   realtime clock    Engine::SetRealtimeSource(fn)           the sum of the frame lengths
//   local clock       InstallLocalClock(clock)                SystemLocalClock, the wall clock
//   input source      Input::SetSource(source)                none: no touches, no keys
//   renderer          Engine::SetRenderHook(fn)               none: nothing is drawn
//   audio device      Audio::SetBackend(backend)              NullAudioBackend, silent, same timing
//   device store      InstallDeviceStore(store)               an empty InMemoryDeviceStore
//   link opener       Links::SetOpener(opener)                XdgLinkOpener, the desktop's browser
//   reachability      Network::SetReachabilitySource(source)  KernelReachability, the interface list
//   random source     InstallRandomSource(source)             seeded from the system's entropy
//   screen            Screen::SetSize(w, h), SetDpi(dpi)      1080 x 1920 pixels at 160 dpi
//   data folder       Resources::SetDataDir(dir)              $LINECLAIM_DATA_DIR, else "data"
//   user data folder  SetUserDataDir(dir)                     $XDG_DATA_HOME/lineclaim (paths.h)
//
// What each one is for:
//   realtime clock    Time::realtimeSinceStartup; the window gives the real elapsed time,
//                     while tests and headless runs keep the default so runs repeat exactly.
//   local clock       The calendar date and time of day for daily rewards and waiting periods;
//                     tests install a ManualLocalClock and move it by hand.
//   input source      Sampled once per frame after the physics steps; SDL events in the window,
//                     a ScriptedInputSource in tests and scripted runs. The engine does not own it.
//   renderer          Called once per frame after LateUpdate to draw the world and the canvases.
//   audio device      Plays, stops and times the clips of every AudioSource.
//   device store      The player's key-value settings and progress; SQLite on disk in the game.
//   link opener       Opens web pages (store pages, promoted games) for Links::OpenURL.
//   reachability      Whether the device has any network at all; content downloads give up
//                     without one. Tests that serve on loopback force "reachable".
//   random source     Every random draw of the game; --seed and tests install a seeded one.
//   screen            The pixel size the camera and the canvases map onto; the window sets it
//                     on every resize.
//   data folder       Where tables, stages, sounds and pictures are read from (--data-dir).
//   user data folder  Where the player's store and saves are written (--save-dir).
//
// Not hooks of a backend, and so left alone by ResetBackends(): the contact step
// (physics installs its own, see physics.h), the log sink (LogCapture scopes it),
// the text language and the target frame rate (settings the game makes), and the
// world and its time (World::Reset, Engine::ResetTime).

#include <span>
#include <string_view>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/link_opener.h"
#include "platform/local_clock.h"
#include "platform/net/reachability.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/store/device_store.h"

namespace lc {

// One installation point of the table above and how to put back its default.
struct BackendHook {
    std::string_view name;
    void (*reset)();
};

// Every installation point, in the order of the table.
std::span<const BackendHook> BackendHooks();

// Puts every hook back to its default. The previous input source is left to its
// owner; the previous store, clock, audio backend and opener are destroyed.
void ResetBackends();

}  // namespace lc
