#include "frame/InputScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/gamepad.h"

namespace lc {
namespace {

struct OpRule {
    std::string_view name;
    ScriptOp op;
    int numbers;                 // -1: takes one word instead
    std::string_view word = {};  // what that word is, for the error message
};

constexpr OpRule kOps[] = {
    {"wait", ScriptOp::Wait, 1},
    {"at", ScriptOp::At, 1},
    {"tap", ScriptOp::Tap, 2},
    {"drag", ScriptOp::Drag, 5},
    {"pan", ScriptOp::Pan, 5},
    {"pinch", ScriptOp::Pinch, 5},
    {"back", ScriptOp::Back, 0},
    {"press", ScriptOp::Press, -1, "popup id"},
    {"cancel", ScriptOp::Cancel, -1, "popup id"},
    {"click", ScriptOp::Click, -1, "object name"},
    {"key", ScriptOp::Key, -1, "key name (Left, Right, Up, Down, Tab, Shift+Tab, Enter, Space or Escape)"},
    {"pad", ScriptOp::Pad, -1, "controller button (a, b, up, down, left, right, lb or rb)"},
    {"scroll", ScriptOp::Scroll, 4},
    {"until-end", ScriptOp::UntilEnd, 0},
};

bool IsKeyName(std::string_view word) {
    for (std::string_view name : {"Left", "Right", "Up", "Down", "Tab", "Shift+Tab", "Enter", "Space", "Escape"})
        if (word == name) return true;
    return false;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool ParseNumber(std::string_view w, float& out) {
    // from_chars is locale-independent, unlike strtof.
    auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && ptr == w.data() + w.size() && std::isfinite(out);
}

std::string LineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

}  // namespace

std::string_view ScriptOpName(ScriptOp op) {
    for (const auto& s : kOps)
        if (s.op == op) return s.name;
    return "?";
}

ScriptParseResult ParseInputScript(std::string_view text) {
    ScriptParseResult result;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        const OpRule* rule = nullptr;
        for (const auto& s : kOps)
            if (s.name == words[0]) rule = &s;
        if (!rule) {
            result.error = LineError(lineNo, "unknown command '" + std::string(words[0]) + "'");
            result.commands.clear();
            return result;
        }
        ScriptCommand cmd;
        cmd.op = rule->op;
        cmd.line = lineNo;
        std::vector<std::string_view> args(words.begin() + 1, words.end());
        if (!args.empty() && args.back() == "px") {
            cmd.pixels = true;
            args.pop_back();
        }
        if (rule->numbers < 0) {
            if (args.size() != 1) {
                result.error = LineError(lineNo, std::string(rule->name) + " takes one " + std::string(rule->word));
                result.commands.clear();
                return result;
            }
            if (rule->op == ScriptOp::Key && !IsKeyName(args[0])) {
                result.error = LineError(lineNo, "unknown key '" + std::string(args[0]) +
                                                     "' (Left, Right, Up, Down, Tab, Shift+Tab, Enter, Space or Escape)");
                result.commands.clear();
                return result;
            }
            if (rule->op == ScriptOp::Pad && !PadButtonFromName(args[0])) {
                result.error = LineError(lineNo, "unknown controller button '" + std::string(args[0]) +
                                                     "' (a, b, up, down, left, right, lb or rb)");
                result.commands.clear();
                return result;
            }
            cmd.id = std::string(args[0]);
        } else {
            if (static_cast<int>(args.size()) != rule->numbers) {
                result.error = LineError(lineNo, std::string(rule->name) + " takes " + std::to_string(rule->numbers) +
                                                     " numbers, got " + std::to_string(args.size()));
                result.commands.clear();
                return result;
            }
            for (size_t i = 0; i < args.size(); ++i) {
                if (!ParseNumber(args[i], cmd.values[i])) {
                    result.error = LineError(lineNo, "'" + std::string(args[i]) + "' is not a number");
                    result.commands.clear();
                    return result;
                }
            }
            const bool timed = rule->op == ScriptOp::Wait || rule->op == ScriptOp::At || rule->op == ScriptOp::Drag ||
                               rule->op == ScriptOp::Pan || rule->op == ScriptOp::Pinch;
            const float seconds = cmd.values[rule->numbers - 1 < 0 ? 0 : rule->numbers - 1];
            if (timed && seconds < 0) {
                result.error = LineError(lineNo, "a time cannot be negative");
                result.commands.clear();
                return result;
            }
        }
        result.commands.push_back(cmd);
    }
    return result;
}

}  // namespace lc
