#include "gamedata/LanguageCode.h"

#include "gamedata/DeviceLanguageMap.h"

namespace lc {
namespace {

constexpr std::string_view kCodes[kLanguageCount] = {
    "ko", "ja", "en", "fr", "it", "de", "es", "zh_CN", "zh_TW", "id", "pt", "ru", "th", "tr", "ar",
};

// "pt" of "pt_BR.UTF-8", lower-cased.
std::string PrimaryCode(std::string_view tag) {
    std::string code(tag.substr(0, tag.find_first_of("_-.@")));
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return code;
}

}  // namespace

bool ParseLanguageCode(std::string_view tag, ELanguage& language) {
    const ELanguage mapped = LanguageFromDeviceTag(tag);
    // The device mapping sends every language it has no text for to English.
    if (mapped == ELanguage::English && PrimaryCode(tag) != "en") return false;
    language = mapped;
    return true;
}

std::string_view LanguageCode(ELanguage language) {
    return IsTextLanguage(language) ? kCodes[static_cast<int>(language)] : std::string_view();
}

std::string UnknownLanguageMessage(std::string_view tag) {
    std::string text = "unknown language '" + std::string(tag) + "'; the languages are";
    for (int i = 0; i < kLanguageCount; ++i) text += (i == 0 ? " " : ", ") + std::string(kCodes[i]);
    return text;
}

}  // namespace lc
