#pragma once
// Templates of the four tools at "Acting/Acting_PutIn", "Acting/Acting_PutOut",
// "Acting/Acting_Cut" and "Acting/Acting_Join".

namespace lc {

void RegisterActingPrefabs();

}  // namespace lc
