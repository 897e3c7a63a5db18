#include "services/GameServiceCommon.h"

#include <utility>

#include "platform/game_object.h"
#include "platform/routine.h"

namespace lc::GameService::Common {

std::string_view EResultName(EResult result) {
    switch (result) {
        case EResult::Success: return "Success";
        case EResult::Fail: return "Fail";
        case EResult::LoginDisabled: return "LoginDisabled";
        case EResult::NotExistFile: return "NotExistFile";
    }
    return "Unknown";
}

std::vector<uint8_t> GameServiceCommon::StringToBytes(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

namespace {

// Length of the well-formed UTF-8 sequence at bytes[i], or 0.
size_t SequenceLength(const std::vector<uint8_t>& bytes, size_t i) {
    const uint8_t lead = bytes[i];
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t min = 0;
    if ((lead & 0xE0) == 0xC0) length = 2, min = 0x80;
    else if ((lead & 0xF0) == 0xE0) length = 3, min = 0x800;
    else if ((lead & 0xF8) == 0xF0) length = 4, min = 0x10000;
    else return 0;
    if (i + length > bytes.size()) return 0;
    uint32_t code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((bytes[i + k] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (bytes[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string GameServiceCommon::BytesToString(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = SequenceLength(bytes, i);
        if (length == 0) {
            text += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        text.append(reinterpret_cast<const char*>(&bytes[i]), length);
        i += length;
    }
    return text;
}

namespace {

Routine RunNextFrame(Action action) {
    co_await NextFrame();
    if (action) action();
}

}  // namespace

GameObject* GameServiceCommon::KeeperObject() {
    if (GameObject* keeper = GameObject::Find(KeeperName)) return keeper;
    GameObject* keeper = GameObject::Create(std::string(KeeperName));
    keeper->AddComponent<GameServiceBehaviour>();
    return keeper;
}

void GameServiceCommon::DoDealyedAction(Action action) {
    GameObject* keeper = KeeperObject();
    auto* behaviour = keeper->GetComponent<GameServiceBehaviour>();
    if (!behaviour) behaviour = keeper->AddComponent<GameServiceBehaviour>();
    behaviour->StartCoroutine(RunNextFrame(std::move(action)));
}

void GameServiceBehaviour::Awake() { GameObject::DontDestroyOnLoad(gameObject()); }

}  // namespace lc::GameService::Common

namespace lc::AGC {

void GameCenterBehaviour::Awake() { GameObject::DontDestroyOnLoad(gameObject()); }

}  // namespace lc::AGC
