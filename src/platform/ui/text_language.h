#pragma once
// The language UI text is shown in, as a BCP 47 tag ("ko", "ja", "zh-Hans",
// "zh-Hant", "ar", ...). Han characters take different forms by region, so the
// renderers pick their CJK font by it; the game sets it when its language changes.

#include <cstdint>
#include <string>
#include <string_view>

namespace lc::TextLanguage {

void Set(std::string_view tag);
const std::string& Get();
// Changes with every new tag, so that renderers know to redraw cached text.
uint64_t Generation();

}  // namespace lc::TextLanguage
