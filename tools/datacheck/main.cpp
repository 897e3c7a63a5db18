// datacheck DATA_DIR [--no-stage-sources] [--solutions DIR]
// Loads every table of a data folder as the game does and reports, one line each,
// every faulty row and every missing text or stage source; with --solutions,
// also every stage without a solution script DIR/<stage>.script. Exit status:
// 0 clean, 1 findings, 2 wrong use.

#include <filesystem>
#include <iostream>
#include <string_view>

#include "ContentChecks.h"
#include "DataReport.h"
#include "TableChecks.h"
#include "platform/log.h"

namespace {

constexpr const char* kUsage = "usage: datacheck DATA_DIR [--no-stage-sources] [--solutions DIR]\n";

struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path solutionDir;
    bool checkStageSources = true;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--no-stage-sources") {
            options.checkStageSources = false;
        } else if (arg == "--solutions" && i + 1 < argc) {
            options.solutionDir = argv[++i];
        } else if (!arg.empty() && arg.front() != '-' && options.dataDir.empty()) {
            options.dataDir = arg;
        } else {
            std::cerr << "datacheck: unexpected argument " << arg << '\n';
            return false;
        }
    }
    return !options.dataDir.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.dataDir, ec)) {
        std::cerr << "datacheck: " << options.dataDir.string() << " is not a folder\n";
        return 2;
    }
    // The loaders' own log lines would repeat what the report says.
    lc::Debug::SetThreshold(lc::LogLevel::Off);

    lc::datacheck::DataReport report;
    lc::datacheck::TableChecks tables(options.dataDir, report);
    tables.LoadAll();
    lc::datacheck::CheckTextIds(tables, report);
    lc::datacheck::CheckShopLinks(tables, report);
    if (options.checkStageSources) lc::datacheck::CheckStageSources(tables, options.dataDir, report);
    if (!options.solutionDir.empty())
        lc::datacheck::CheckStageSolutions(tables, options.dataDir, options.solutionDir, report);

    report.Print(std::cout);
    if (!report.Empty()) {
        std::cout << "datacheck: " << report.Findings().size() << " finding(s) in " << options.dataDir.string()
                  << '\n';
        return 1;
    }
    std::cout << "datacheck: " << options.dataDir.string() << " is consistent\n";
    return 0;
}
