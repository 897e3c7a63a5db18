#pragma once
// Collected findings of the data checker, each naming its file and place.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace lc::datacheck {

struct Finding {
    std::filesystem::path file;
    int line = 0;      // 1-based; 0 when the finding is about the whole file
    std::string text;  // "column 6 (Stage_StarPercent_1): ..." or a file-wide message
};

class DataReport {
public:
    void Add(std::filesystem::path file, int line, std::string text) {
        findings_.push_back({std::move(file), line, std::move(text)});
    }
    const std::vector<Finding>& Findings() const { return findings_; }
    bool Empty() const { return findings_.empty(); }

    // One line per finding: "file:line: text" (compiler style, so editors jump to it).
    void Print(std::ostream& out) const {
        for (const Finding& f : findings_) {
            out << f.file.string();
            if (f.line > 0) out << ':' << f.line;
            out << ": " << f.text << '\n';
        }
    }

private:
    std::vector<Finding> findings_;
};

}  // namespace lc::datacheck
