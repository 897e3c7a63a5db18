#include "linemap/authoring/StagecCli.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "linemap/MapFile.h"
#include "linemap/authoring/MapDump.h"
#include "linemap/authoring/StageCompiler.h"

namespace lc {

namespace {

constexpr int kDone = 0, kRefused = 1, kUsage = 2;

int Usage(std::ostream& err) {
    err << "usage: stagec SOURCE -o MAP\n       stagec --dump MAP\n";
    return kUsage;
}

int Dump(const std::string& path, std::ostream& out, std::ostream& err) {
    MapFileData map;
    std::string error;
    if (!MapFile::Read(path, map, error)) {
        err << "stagec: " << error << "\n";
        return kRefused;
    }
    out << DumpMapJson(map);
    return kDone;
}

int Compile(const std::string& sourcePath, const std::filesystem::path& mapPath, std::ostream& err) {
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        err << "stagec: " << sourcePath << ": cannot read the stage source\n";
        return kRefused;
    }
    std::ostringstream text;
    text << in.rdbuf();
    StageSource source;
    std::string error;
    if (!ParseStageSource(text.str(), sourcePath, source, error)) {
        err << "stagec: " << error << "\n";
        return kRefused;
    }
    // The game finds a map by its name.
    if (mapPath.stem().string() != source.name) {
        err << "stagec: " << sourcePath << ": the stage is named '" << source.name << "' but would be written as '"
            << mapPath.filename().string() << "'\n";
        return kRefused;
    }
    StageCompileResult result = CompileStage(source);
    for (const StageProblem& p : result.problems) err << "stagec: " << FormatProblem(source.name, p) << "\n";
    if (!result.ok()) return kRefused;
    if (!MapFile::Write(mapPath, result.map, error)) {
        err << "stagec: " << error << "\n";
        return kRefused;
    }
    return kDone;
}

}  // namespace

int RunStagec(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 2 && args[0] == "--dump") return Dump(args[1], out, err);
    if (args.size() == 3 && args[1] == "-o") return Compile(args[0], args[2], err);
    if (args.size() == 3 && args[0] == "-o") return Compile(args[2], args[1], err);
    return Usage(err);
}

}  // namespace lc
