#pragma once
// The title screen has its id and object; nothing switches to it in this game.

#include "frame/GameScene.h"

namespace lc {

class GameScene_Title : public GameScene {};

}  // namespace lc
