#pragma once
// Registers every resource the game loads by path.

namespace lc {

void RegisterAllContent();

}  // namespace lc
