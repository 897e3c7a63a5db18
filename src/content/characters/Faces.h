#pragma once
// The faces: eyes, mouths, brows, cheeks and tears for each pose, drawn in the
// character's own frame on a clear picture that sits over the body.

#include "content/characters/Design.h"
#include "content/characters/Picture.h"

namespace lc::characters {

Picture DrawFace(const FaceSpec& face, const Palette& pal, Pose pose);

}  // namespace lc::characters
