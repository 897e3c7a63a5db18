#pragma once
// The game screen's display layout: the coverage gauge with stars, record and
// the riding character, one percentage label per colour, the challenge header,
// the bonus display, the tool marks' row and the home, retry and bonus buttons.
// Also the tool-mark and character-model resources the display loads.

namespace lc {

class GameUIManager;
class Transform;

// Builds the display under `inGame` and fills the display's references.
void BuildGameHud(GameUIManager& hud, Transform* inGame);
// "UI/InGame/Mark_Tools_*" and every "Character/Model/Char_NN".
void RegisterHudPrefabs();

}  // namespace lc
