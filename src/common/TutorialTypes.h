#pragma once
// What a stage teaches. The value is the stage table's Stage_Tutorial column.

namespace lc {

enum class eTutorialType : int {
    None = 0,
    PutIn = 1,
    PutOut = 2,
    Cut = 3,
    Join = 4,
    Complex = 5,
    Ads = 6,
    CamControll = 7,
    Challenge = 8,
    AddedOccupy = 9,
};

}  // namespace lc
