// Any text as a composite format of the text tables ("{0}", "{1,-5}", "{{"),
// with the arguments that follow it (NUL separates the format and each
// argument). A faulty placeholder is kept as written. Properties: a text
// without braces formats to itself; every argument a placeholder names shows.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "gamedata/TextFormat.h"

using namespace lc;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    const size_t end = input.find('\0');
    const std::string_view format = input.substr(0, end);
    std::vector<std::string> args;
    for (size_t at = end; at != std::string_view::npos && at < input.size();) {
        const size_t next = input.find('\0', at + 1);
        args.emplace_back(input.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
        at = next;
    }
    const std::string text = FormatText(format, args);
    if (format.find_first_of("{}") == std::string_view::npos)
        LC_FUZZ_CHECK(text == format, "a text without braces is itself");
    for (size_t i = 0; i < args.size() && i < 10; ++i)
        if (format == "{" + std::to_string(i) + "}") LC_FUZZ_CHECK(text == args[i], "a lone placeholder is its argument");
    return 0;
}
