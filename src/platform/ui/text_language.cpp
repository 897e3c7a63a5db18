#include "platform/ui/text_language.h"

namespace lc::TextLanguage {
namespace {
std::string g_tag = "ko";
uint64_t g_generation = 1;
}  // namespace

void Set(std::string_view tag) {
    if (tag == g_tag) return;
    g_tag = std::string(tag);
    ++g_generation;
}

const std::string& Get() { return g_tag; }
uint64_t Generation() { return g_generation; }

}  // namespace lc::TextLanguage
