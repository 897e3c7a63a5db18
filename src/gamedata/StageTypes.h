#pragma once
// Stage kinds and slot states. The names of eStageType are part of stored keys
// ("Stage_Normal_12", the per-type lobby page keys), so they are spelled exactly.

#include <string_view>

namespace lc {

enum class eStageType : int {
    None = 0,
    Normal = 1,
    Challenge = 2,
};

// What a lobby slot shows for a stage.
enum class eStage_Type : int {
    Clear = 0,
    Lock = 1,
    Open = 2,
};

// The two bulk rewrites of the stored normal stage records.
enum class eStageUpdate_Type : int {
    AllClear = 0,
    AllInit = 1,
};

// "None", "Normal" or "Challenge"; "None" for a value outside the enumeration.
constexpr std::string_view StageTypeName(eStageType type) {
    switch (type) {
        case eStageType::Normal: return "Normal";
        case eStageType::Challenge: return "Challenge";
        case eStageType::None: break;
    }
    return "None";
}

}  // namespace lc
