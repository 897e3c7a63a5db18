// Start of play: after the last tool, or from the in-game start control.

#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "linemap/GameMap.h"
#include "platform/camera.h"
#include "platform/transform.h"

namespace lc {

namespace {
// The engine's vector equality: differences below 0.00001.
bool CameraAt(const GameManager& gm, Vector3 pos) {
    const Camera* cam = gm.GameCamera.Get();
    return !cam || (cam->transform()->position() - pos).sqrMagnitude() < 0.0000000001f;
}
}  // namespace

void GameManager::GameStart() { StartCoroutine(ReservedGameStart()); }

Routine GameManager::ReservedGameStart() {
    co_await WaitUntil([this] { return !bPause; });
    bGameStart = true;  // the camera starts returning to its initial view
    co_await WaitUntil([this] { return CameraAt(*this, CamInit); });
    if (GameMap* map = GameMap::Instance()) map->StartActorList();
    if (GameUIManager* hud = GameUIManager::Instance()) hud->InitForGameStartBefore();
}

}  // namespace lc
