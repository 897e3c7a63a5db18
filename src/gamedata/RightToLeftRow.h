#pragma once
// A row of buttons that reads in the player's direction: in a right-to-left
// language every listed element stands mirrored about its parent's centre
// (the first button of the row comes last, on the right), and the row follows
// every language change as LocalizedText does. A row that a layout group lines
// up turns its children's order round instead.

#include <vector>

#include "gamedata/ELanguage.h"
#include "platform/component.h"
#include "platform/observable.h"
#include "platform/object.h"

namespace lc {

class RectTransform;
class Transform;

class RightToLeftRow : public Component {
public:
    // The row's elements (buttons and whatever is placed beside them), set by the layout.
    std::vector<Ref<RectTransform>> Items;
    // Rows placed by a layout group: their children's order turns round instead.
    std::vector<Ref<Transform>> Sequences;

    static bool IsRightToLeft(ELanguage language) { return language == ELanguage::Arabic; }
    // Places the elements for the language the texts are shown in now.
    void Apply();

protected:
    void Start() override;

private:
    std::vector<float> layoutX_;  // each element's x as the layout placed it
    bool sequencesTurned_ = false;
    Subscription languageSubscription_;
};

}  // namespace lc
