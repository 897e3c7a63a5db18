#include "content/Content.h"
#include "content/GameHud.h"

#include "content/ActingPrefabs.h"
#include "content/BaseScene.h"
#include "content/CutJoinPrefabs.h"
#include "content/GameServicePrefabs.h"
#include "content/GameScene.h"
#include "content/LineMapPrefabs.h"
#include "content/LobbyScene.h"
#include "content/PopupPrefabs.h"
#include "linemap/MapPrefab.h"

namespace lc {

void RegisterAllContent() {
    RegisterLineMapPrefabs();
    RegisterActingPrefabs();
    RegisterCutJoinPrefabs();
    RegisterGameScene();
    RegisterLobbyScene();
    RegisterBaseScene();
    RegisterHudPrefabs();
    RegisterPopupContent();
    RegisterGameServicePrefabs();
    // Compiled stage maps load by name from the data folder.
    MapPrefab::RegisterMapPrefabLoader();
}

}  // namespace lc
