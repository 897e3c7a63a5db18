#pragma once
// The layouts of the game service's own screens (GameServiceScreen): the frame
// with its title, scrolling list and close button, an achievement row, a board
// header and a score row.

namespace lc {

void RegisterGameServicePrefabs();

}  // namespace lc
