#pragma once
// The engine log. Levels: Log < Warning < Error < Exception. Start-up may raise
// the threshold (the shipped game keeps only exceptions); tests capture lines.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

enum class LogLevel { Log = 0, Warning = 1, Error = 2, Exception = 3, Off = 4 };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogException(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Lines below the threshold are dropped (default: Log, everything passes).
void SetThreshold(LogLevel level);
LogLevel Threshold();
// The sink receives every line that passes the threshold; default writes to stderr.
using Sink = std::function<void(const LogLine&)>;
void SetSink(Sink sink);
void ResetSink();
}  // namespace Debug

// Captures log lines for the scope's lifetime (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    LogLevel savedThreshold_;
};

}  // namespace lc
