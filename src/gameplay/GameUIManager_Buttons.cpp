#include "gameplay/GameUIManager.h"
#include "platform/ui/button.h"

namespace lc {

namespace {
void SetUsable(const Ref<Button>& button, bool bActive) {
    if (Button* b = button.Get()) b->interactable = bActive;
}
}  // namespace

void GameUIManager::InitForGameStartBefore() {
    ActiveAdsButton(false);
    ActiveHomeButton(false);
    ActiveRetryButton(false);
}

void GameUIManager::ActiveHomeButton(bool bActive) { SetUsable(HomeButton, bActive); }

void GameUIManager::ActiveAdsButton(bool bActive) { SetUsable(AdBonusButton, bActive); }

void GameUIManager::ActiveRetryButton(bool bActive) { SetUsable(RetryButton, bActive); }

}  // namespace lc
