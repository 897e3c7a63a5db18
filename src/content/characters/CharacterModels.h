#pragma once
// The characters' models: "Character/Model/Char_NN" for each of the forty,
// drawn by the game from its design and brought to life by CharacterPuppet.
// The pictures of a character are drawn the first time it is asked for and
// shared by every copy after that.

#include <array>
#include <string>
#include <string_view>

#include "content/characters/Design.h"
#include "content/characters/Shape.h"
#include "platform/render.h"

namespace lc {

class GameObject;
class Transform;

namespace characters {

// Canvas units per unit of a character's own frame: the frame's box from -1 to
// 1 is 200 canvas units across.
inline constexpr float kCanvasUnits = 100.0f;
// Pixels per unit the pictures are drawn at: a 160 pixel box, crisp at the
// sizes the screens show characters at.
inline constexpr float kPixelsPerUnit = 80.0f;

struct CharacterArt {
    SpritePtr body;
    Box bodyFrame;
    std::array<SpritePtr, kPoseCount> faces;
    Box faceFrame;
};

// The drawn pictures of a character; null for an index without a design.
const CharacterArt* GetCharacterArt(int characterIdx);
// Lets every drawn picture go (models still standing keep theirs), so that the
// next request draws afresh: a cold start, for measurements.
void ForgetCharacterArt();

// The resource path of a character's model.
std::string ModelPath(int characterIdx);

}  // namespace characters

// A fresh model of a designed character, null for any other index.
GameObject* BuildCharacterModel(int characterIdx);
// A copy of the model at `path` under `parent`, standing in `pose`; null (and a
// warning) when nothing of that path exists.
GameObject* AddCharacterModel(std::string_view path, Transform* parent, characters::Pose pose);
// The model path (Char_Model) of the equipped character.
std::string EquippedModelPath();
// Registers the model of every designed character under its path.
void RegisterCharacterModels();

}  // namespace lc
