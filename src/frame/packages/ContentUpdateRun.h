#pragma once
// `lineclaim --update-content URL [--yes]`: one content update from the command
// line. It prints the content set, asks for permission before downloading (or
// takes --yes), shows a progress bar per package and the error text when the
// update fails. Nothing else of the game runs.

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

namespace lc {

struct ContentUpdateOptions {
    std::string url;                  // the content manifest
    bool yes = false;                 // permission given beforehand
    bool askAtTerminal = false;       // `in` is a terminal that can answer
    bool redrawProgress = false;      // `out` is a terminal: redraw the bar in place
    std::filesystem::path dataDir;    // for the download limits; empty keeps the current one
    std::filesystem::path saveDir;    // empty: the user's folders (the cache under $XDG_CACHE_HOME)
};

// 0 when the content is up to date, 1 when the update failed or was declined.
int RunContentUpdate(const ContentUpdateOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace lc
