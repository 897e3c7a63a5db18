#include "gamedata/RightToLeftRow.h"

#include "gamedata/GameInfo.h"
#include "gamedata/GameTextManager.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"

namespace lc {

void RightToLeftRow::Start() {
    layoutX_.clear();
    for (const Ref<RectTransform>& item : Items) layoutX_.push_back(item ? item->anchoredPosition.x : 0.0f);
    languageSubscription_ = GameInfo::Instance().gameLanguage.Subscribe([this](const ELanguage&) { Apply(); });
}

void RightToLeftRow::Apply() {
    // The text manager's language, not the committed one: the language page
    // previews its confirmation in the language about to be chosen.
    const bool rightToLeft = IsRightToLeft(GameTextManager::Instance()._language);
    const float side = rightToLeft ? -1.0f : 1.0f;
    for (size_t i = 0; i < Items.size() && i < layoutX_.size(); ++i)
        if (RectTransform* item = Items[i].Get()) item->anchoredPosition.x = layoutX_[i] * side;
    if (rightToLeft == sequencesTurned_) return;
    sequencesTurned_ = rightToLeft;
    for (const Ref<Transform>& sequence : Sequences)
        if (Transform* row = sequence.Get()) {
            const std::vector<Transform*> order = row->children();
            for (Transform* child : order) child->SetAsFirstSibling();
        }
}

}  // namespace lc
