#pragma once
// Publishing content packages (the packc tool). From a folder of resources,
// one subfolder per package, it writes everything a static web server needs:
//
//   <out>/content.json          the content manifest (version, url, packages, scenes)
//   <out>/Linux/Linux           the package manifest package (names, hashes, dependencies)
//   <out>/Linux/<package>       each package archive
//
// A package folder may hold a "package.json" with "desc" (text), "dependencies"
// (package names) and "scenes" (scene names); it is not packed. A package with
// stage rows (csv/StageLevelTable.csv) is checked as the game checks it: every
// row a challenge stage with its compiled map in the package.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace lc {

struct PublishOptions {
    std::filesystem::path source;
    std::filesystem::path out;
    std::string url;  // where <out> will be served
    int version = 1;
};

struct PublishedPackage {
    std::string name;
    std::string hash;
    int64_t bytes = 0;
    int files = 0;
    int stages = 0;
    std::vector<std::string> dependencies;
};

bool PublishPackages(const PublishOptions& options, std::vector<PublishedPackage>& published, std::string& error);

// packc SOURCE -o OUT --url URL [--version N]; 0 on success, 1 on a refused
// source, 2 on a bad command line.
int RunPackc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lc
