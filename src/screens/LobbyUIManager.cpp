#include "screens/LobbyUIManager.h"

#include <string>

#include "platform/log.h"

namespace lc {

void LobbyUIManager::DoButtonProcess(eButton PressButton, eButtonActingType ButtonActingType, const std::any& AddePar) {
    std::string extra;
    if (const int* value = std::any_cast<int>(&AddePar)) extra = ", extra " + std::to_string(*value);
    Debug::Log("LobbyUIManager: press of " + std::string(eButtonName(PressButton)) + " (flags " +
               std::to_string(static_cast<int>(ButtonActingType)) + extra + ") has no lobby page to act on");
}

void LobbyUIManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

}  // namespace lc
