#pragma once
// What the two kinds of headless run share: the save folder of a run, the
// scope that leaves the process as the run found it, reading the script, and
// the hooks the script player calls.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/HeadlessRun.h"
#include "common/PopupTypes.h"
#include "frame/InputScript.h"
#include "platform/observable.h"

namespace lc::headless {

// A save folder for one run, removed afterwards unless the caller named one.
class SaveFolder {
public:
    explicit SaveFolder(const std::filesystem::path& given);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool owned_ = false;
};

// Leaves the process as a run found it: a fresh world, no input source, no
// quit asked for, the default store and save folder, and a start-up that may
// run again.
struct RunScope {
    RunScope() { Reset(); }
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    static void Reset();
};

HeadlessReport Refuse(HeadlessReport::Status status, std::string why);
bool ReadScript(const HeadlessOptions& options, std::vector<ScriptCommand>& commands, std::string& error);
// The store the run plays on, as the report tells it.
void TakeStoreStatus(HeadlessReport& report);
bool StoreIsUnusable(const HeadlessReport& report);
// The refusal of a run whose store cannot keep what it plays.
HeadlessReport StoreUnusable(const HeadlessReport& report);
// The start-up every mode shares, with the run's options.
bool PrepareRun(const HeadlessOptions& options, const std::filesystem::path& saveDir, std::string& error);

// The stage on screen has shown its result (until-end).
bool ResultShown();
// The result of the stage on screen, `seconds` after it opened.
HeadlessReport::StagePlay TakeStage(float seconds);
bool IsRefusal(eButton id);
// A script's press / cancel of a pop-up's button, as a player would press it.
bool PressPopup(const std::string& id, bool ok);

// Notes the tutorial of each attempt as its steps show (TutorialManager::StepShown).
class TutorialRecorder {
public:
    TutorialRecorder();
    // What has run since the last Take, and a fresh start.
    std::optional<TutorialSteps> Take() { return std::exchange(run_, std::nullopt); }
    const std::optional<TutorialSteps>& Current() const { return run_; }

private:
    std::optional<TutorialSteps> run_;
    Subscription subscription_;
};
// {"type":"PutIn","steps":["Step_1",…]}
nlohmann::ordered_json TutorialJson(const TutorialSteps& tutorial);

// Texts reach the report from outside (script lines, file names): a byte that
// is not UTF-8 becomes U+FFFD rather than an exception.
std::string Dump(const nlohmann::ordered_json& doc);

// The report of a finished run of the whole game (HeadlessFromStart.cpp).
std::string FromStartJson(const HeadlessReport& report);
std::string FromStartSummary(const HeadlessReport& report);

}  // namespace lc::headless
