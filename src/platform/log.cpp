#include "platform/log.h"

#include <cstdio>

namespace lc {
namespace {

LogLevel g_threshold = LogLevel::Log;

void DefaultSink(const LogLine& line) {
    static const char* const kTags[] = {"log", "warning", "error", "exception", "off"};
    std::fprintf(stderr, "[%s] %s\n", kTags[static_cast<int>(line.level)], line.text.c_str());
}

Debug::Sink& CurrentSink() {
    static Debug::Sink sink = DefaultSink;
    return sink;
}

}  // namespace

namespace Debug {
void Write(LogLevel level, std::string_view text) {
    if (level < g_threshold || level == LogLevel::Off) return;
    CurrentSink()(LogLine{level, std::string(text)});
}
void Log(std::string_view text) { Write(LogLevel::Log, text); }
void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void LogError(std::string_view text) { Write(LogLevel::Error, text); }
void LogException(std::string_view text) { Write(LogLevel::Exception, text); }
void SetThreshold(LogLevel level) { g_threshold = level; }
LogLevel Threshold() { return g_threshold; }
void SetSink(Sink sink) { CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink); }
void ResetSink() { CurrentSink() = DefaultSink; }
}  // namespace Debug

LogCapture::LogCapture() : savedThreshold_(Debug::Threshold()) {
    Debug::SetThreshold(LogLevel::Log);
    Debug::SetSink([this](const LogLine& l) { lines_.push_back(l); });
}

LogCapture::~LogCapture() {
    Debug::ResetSink();
    Debug::SetThreshold(savedThreshold_);
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace lc
