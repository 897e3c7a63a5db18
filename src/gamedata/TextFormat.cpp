#include "gamedata/TextFormat.h"

#include <optional>

#include "gamedata/FieldConvert.h"
#include "platform/log.h"

namespace lc {
namespace {

struct Placeholder {
    size_t index = 0;
    int width = 0;  // positive: right-aligned, negative: left-aligned
};

// Parses the inside of "{...}": index[,width].
std::optional<Placeholder> ParsePlaceholder(std::string_view inside) {
    std::string_view indexText = inside;
    std::string_view widthText;
    size_t comma = inside.find(',');
    if (comma != std::string_view::npos) {
        indexText = inside.substr(0, comma);
        widthText = inside.substr(comma + 1);
    }
    auto index = ParseIntField(indexText);
    if (!index || *index < 0 || indexText.find_first_of("+-") != std::string_view::npos) return std::nullopt;
    Placeholder p{static_cast<size_t>(*index), 0};
    if (comma != std::string_view::npos) {
        auto width = ParseIntField(widthText);
        if (!width || *width > 1000 || *width < -1000) return std::nullopt;
        p.width = *width;
    }
    return p;
}

void AppendPadded(std::string& out, const std::string& value, int width) {
    size_t target = static_cast<size_t>(width < 0 ? -width : width);
    size_t pad = value.size() < target ? target - value.size() : 0;
    if (width > 0) out.append(pad, ' ');
    out += value;
    if (width < 0) out.append(pad, ' ');
}

}  // namespace

std::string FormatText(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out.push_back(c);
            ++i;
            continue;
        }
        size_t close = c == '{' ? format.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out.push_back(c);
            continue;
        }
        std::string_view whole = format.substr(i, close - i + 1);
        auto p = ParsePlaceholder(whole.substr(1, whole.size() - 2));
        if (p && p->index < args.size()) {
            AppendPadded(out, args[p->index], p->width);
        } else {
            Debug::LogWarning("Text format placeholder " + std::string(whole) + " has no argument in \"" +
                              std::string(format) + "\"");
            out += whole;
        }
        i = close;
    }
    return out;
}

}  // namespace lc
