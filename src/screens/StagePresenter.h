#pragma once
// The stage slots of the lobby's stage list, one per stage, in three kinds by
// the stage's record: locked (shows the stage only), open (enterable, with the
// stage's picture) and cleared (enterable, with its stars and best
// percentage). Each is the root component of its slot resource
// ("UI/Lobby/Stage_Slot_Lock", "_Open", "_Clear"). Init names the slot
// "StageSlot_<index>" and places it in its cell of the group: 4 columns by 5
// rows, filled row by row from the top left.

#include <vector>

#include "gamedata/StageInfo.h"
#include "gamedata/StageTypes.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class Button;
class Image;
class Text;
class Transform;

class StagePresenter : public Component {
public:
    StageInfoPtr StageInfo;  // the slot's record, shared with the game state
    Ref<Text> StageNumber;   // optional: the stage's number as the player counts (index + 1)

    static constexpr int kColumns = 4;
    static constexpr int kRows = 5;

    virtual void Init(eStageType StageType, int StageIdx, Transform* Parent);

protected:
    eStageType StageType_ = eStageType::Normal;
    int StageIdx_ = -1;

private:
    void PlaceInGroup(Transform* Parent);
    void AddMarks();
};

class StagePresenter_Lock : public StagePresenter {};

class StagePresenter_EnterAble : public StagePresenter {
public:
    Ref<Button> StageEnterButton;
    Ref<Image> MapImage;  // the stage's picture

    void Init(eStageType StageType, int StageIdx, Transform* Parent) override;

private:
    void Enter();
    Subscription enterClick_;
    Subscription lookChanged_;  // a look option switched: the picture is drawn again
};

class StagePresenter_Open : public StagePresenter_EnterAble {};

class StagePresenter_Clear : public StagePresenter_EnterAble {
public:
    std::vector<Ref<Image>> StarRating;  // the three lit stars; the first is on in the resource
    Ref<Text> Progress;

    void Init(eStageType StageType, int StageIdx, Transform* Parent) override;
};

}  // namespace lc
