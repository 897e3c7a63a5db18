#pragma once
// The opening screen has its id and object; nothing switches to it in this game.

#include "frame/GameScene.h"

namespace lc {

class GameScene_Opening : public GameScene {};

}  // namespace lc
