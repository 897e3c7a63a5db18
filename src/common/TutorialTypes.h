/*
 * Defines the tutorial kinds and maps each to its enumerator name.
 */
#pragma once
// What a stage teaches. The value is the stage table's Stage_Tutorial column.

#include <string_view>

namespace lc {

// The numbers match stage table data, so renumbering an entry would change what existing stages
// teach.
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

// Being constexpr, it is implicitly inline and may be defined in a header.
constexpr std::string_view TutorialTypeName(eTutorialType type) {
    switch (type) {
        case eTutorialType::None: return "None";
        case eTutorialType::PutIn: return "PutIn";
        case eTutorialType::PutOut: return "PutOut";
        case eTutorialType::Cut: return "Cut";
        case eTutorialType::Join: return "Join";
        case eTutorialType::Complex: return "Complex";
        case eTutorialType::Ads: return "Ads";
        case eTutorialType::CamControll: return "CamControll";
        case eTutorialType::Challenge: return "Challenge";
        case eTutorialType::AddedOccupy: return "AddedOccupy";
    }
    // A value outside the list, such as 10, reads the same as the real None.
    return "None";
}

}  // namespace lc
