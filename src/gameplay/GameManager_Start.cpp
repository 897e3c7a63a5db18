// Start of play: after the last tool, or from the in-game start control.

#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "linemap/GameMap.h"

namespace lc {

void GameManager::GameStart() {
    // A second request would release every source's dots twice.
    if (bStartRequested_ || bGameStart) return;
    bStartRequested_ = true;
    // The dots are due: a tool placement can no longer be taken back, even while
    // the view is still returning.
    if (GameUIManager* hud = GameUIManager::Instance()) hud->ActiveRetryButton(false);
    StartCoroutine(ReservedGameStart());
}

Routine GameManager::ReservedGameStart() {
    const int attempt = attempt_;
    if (bPause) co_await WaitUntil([this] { return !bPause; });
    if (attempt != attempt_) co_return;
    bGameStart = true;  // the camera starts returning to its initial view
    if (!IsCamControllEnd()) co_await WaitUntil([this] { return IsCamControllEnd(); });
    if (attempt != attempt_) co_return;
    // Each dot finds its colour's entry when it is made: a tool used within the
    // first frames must not start them before the list is complete.
    AddMapColours();
    if (GameMap* map = GameMap::Instance()) map->StartActorList();
    if (GameUIManager* hud = GameUIManager::Instance()) hud->InitForGameStartBefore();
}

}  // namespace lc
