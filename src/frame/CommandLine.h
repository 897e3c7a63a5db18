#pragma once
// The options of the lineclaim executable.

#include <optional>
#include <string>
#include <vector>

namespace lc {

struct CommandLine {
    enum class Mode { Window, Headless, Screenshot, UpdateContent, Help, Version };
    Mode mode = Mode::Window;

    bool fromStart = false;   // --from-start: the whole game from the logo
    std::string stage;        // "Normal:3" / "Challenge:0"
    std::string mapFile;      // --map: a compiled map played directly
    std::string scriptFile;
    std::string screenshotOut;
    float atSeconds = -1;     // --at
    int width = 0, height = 0;  // --size / --windowed
    bool json = false;
    bool fullscreen = false;
    std::string renderer = "auto";  // --renderer gpu|software|auto
    std::string dataDir, saveDir, lang;
    std::string cloudDir;     // --cloud-dir: the folder standing for the cloud save
    std::optional<unsigned long long> seed;
    float timeLimit = 300.0f;  // --time-limit: game seconds before a headless run gives up
    std::string contentUrl;    // --update-content: the content manifest's address
    bool yes = false;          // --yes: download without asking
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the arguments were good
    bool ok() const { return error.empty(); }
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp();

// "Normal:3" -> (true, 3); "Challenge:0" -> (false, 0).
bool ParseStageRef(const std::string& text, bool& normal, int& index);

}  // namespace lc
