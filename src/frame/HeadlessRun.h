#pragma once
// Scripted play without a window: starts the game as every mode does (BootGame:
// tables, device store, content, sounds), opens the game scene on one stage (or on a compiled map file), plays
// an input script into it frame by frame (1/120 s each) and reports the result.
// With fromStart it plays the whole game instead: the base scene, the logo,
// the lobby and any number of stages (HeadlessFromStart.cpp).
// A run owns the world: it starts from a fresh one and leaves a fresh one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lc {

struct HeadlessOptions {
    bool fromStart = false;             // the whole game from the cold start
    std::string stage;                  // "Normal:3" (with fromStart: entered from the lobby once it is up); or
    std::filesystem::path mapFile;      // a compiled map played directly (no stage selected)
    std::filesystem::path scriptFile;   // the input script; or
    std::optional<std::string> scriptText;  // the script itself (scriptFile then only names it)
    std::filesystem::path dataDir;      // the data folder (tables, maps)
    std::filesystem::path saveDir;      // empty: a temporary folder removed after the run
    std::filesystem::path cloudDir;     // the cloud save's folder; empty: "cloud" in the save folder
    bool inMemoryStore = false;         // keep nothing on disk at all (benchmarks)
    std::optional<uint64_t> seed;       // the random source; a fixed default without one
    std::string lang;                   // a language code ("ko", "pt_BR"); empty keeps the stored choice
    float timeLimit = 300.0f;           // game seconds before the run gives up
    std::function<void()> registerContent;  // registers the resources, the base scene and the "Game" and "Lobby" scenes
    // Called after every frame with the game time; returning true ends the run
    // there (screenshots). The world is still alive during the call.
    std::function<bool(float now)> afterFrame;
    // Called after every frame once the script has played, with the game
    // seconds since; returning true ends the run there (a run of the whole game).
    std::function<bool(float sinceScriptEnded)> afterScript;
};

// The tutorial an attempt ran: its type and the steps it showed, in order.
struct TutorialSteps {
    std::string type;  // "PutIn"
    std::vector<std::string> steps;
};

struct HeadlessReport {
    // StoreUnusable: the device store could not keep the result (locked, a
    // folder in its place, a save that failed); the run stops rather than
    // report a record that was thrown away.
    enum class Status { Finished = 0, NeverSettled = 1, BadInput = 2, StoreUnusable = 3 };
    Status status = Status::BadInput;
    std::string error;  // why the run did not finish

    // How the device store opened ("fresh", "opened", "damaged", "unusable",
    // "memory"), and for a damaged or unusable one the line that says so.
    std::string store;
    std::string storeProblem;

    struct Share {
        std::string actor;  // eActor name
        int value = 0;      // rounded as the game rounds it
    };
    std::string stage;
    bool win = false;
    std::vector<Share> percent;
    int stars = 0;
    bool newRecord = false;
    int dots = 0;
    float gameSeconds = 0.0f;  // from the opening to the result
    // Wall-clock seconds the run took from the opening of the stage to its result
    // (for speed measurements; never part of the output).
    double playWallSeconds = 0.0;
    std::vector<std::string> toolsUsed;
    std::vector<std::string> refusals;
    std::vector<std::string> popups;  // every pop-up opened, in order
    std::optional<TutorialSteps> tutorial;  // none when no tutorial ran

    // One stage played to its result, in a run of the whole game.
    struct StagePlay {
        std::string stage;  // "Normal:3"
        bool win = false;
        std::vector<Share> percent;
        int stars = 0;
        bool newRecord = false;
        int dots = 0;
        float gameSeconds = 0.0f;  // from the opening (or the retry) to the result
        std::vector<std::string> toolsUsed;
        std::vector<std::string> refusals;
        std::optional<TutorialSteps> tutorial;
    };
    // A run of the whole game: the scenes entered and the lobby pages shown, in
    // order, every result, and the coins at the end. gameSeconds is the run's.
    bool bFromStart = false;
    std::vector<std::string> scenes;
    std::vector<std::string> pages;
    std::vector<StagePlay> stages;
    int coins = 0;
    int equipped = 0;          // the character worn at the end
    std::vector<int> owned;    // the characters owned at the end, in table order
    bool bQuit = false;        // the game asked to quit (GameExit), which ended the run

    int ExitCode() const { return status == Status::StoreUnusable ? 1 : static_cast<int>(status); }
};

HeadlessReport RunHeadless(const HeadlessOptions& options);
// The whole game (RunHeadless does this for fromStart).
HeadlessReport RunHeadlessFromStart(const HeadlessOptions& options);

struct CommandLine;
// The run a command line asks for (stage or map, script, folders, seed,
// language, time limit), the same for --headless and --screenshot. An empty
// data folder and the content are left to the caller.
HeadlessOptions HeadlessOptionsFrom(const CommandLine& options);

// One JSON object on one line.
std::string HeadlessReportJson(const HeadlessReport& report);
// A few lines for a person.
std::string HeadlessReportSummary(const HeadlessReport& report);

inline constexpr float kHeadlessFrameSeconds = 1.0f / 120.0f;

}  // namespace lc
