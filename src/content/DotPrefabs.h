#pragma once
// "Logic/Character/Blank_MovePoint", "Logic/Character/Point" and "Logic/LineActor".

namespace lc {

void RegisterDotPrefabs();

}  // namespace lc
