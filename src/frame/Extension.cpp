#include "frame/Extension.h"

namespace lc {

std::string Extension::ToRichTextFormat(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] == '\\' && i + 1 < str.size() && str[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(str[i]);
        }
    }
    return out;
}

}  // namespace lc
