#include "platform/ui/toggle.h"

#include <algorithm>

namespace lc {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(members_.begin(), members_.end(), [](const Ref<Toggle>& t) { return t && t->isOn.Value(); });
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : members_)
        if (t) out.push_back(t.Get());
    return out;
}

void ToggleGroup::Add(Toggle* t) {
    if (std::find(members_.begin(), members_.end(), t) == members_.end()) members_.push_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
    std::erase_if(members_, [t](const Ref<Toggle>& m) { return !m || m.Get() == t; });
}

void ToggleGroup::TurnOthersOff(Toggle* on) {
    for (Toggle* t : Members())
        if (t != on) t->isOn.SetValue(false);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->Remove(this);
    group_ = g;
    if (!g) return;
    g->Add(this);
    if (isOn.Value()) g->TurnOthersOff(this);
}

void Toggle::Awake() {
    // Turning on through the property (from code or a click) keeps the group exclusive.
    self_ = isOn.Subscribe([this](const bool& on) { OnValue(on); });
}

void Toggle::OnDestroy() {
    self_.Dispose();
    if (ToggleGroup* g = group_.Get()) g->Remove(this);
}

void Toggle::OnValue(bool on) {
    if (on)
        if (ToggleGroup* g = group_.Get()) g->TurnOthersOff(this);
    if (Image* check = graphic.Get()) check->SetEnabled(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    ToggleGroup* g = group_.Get();
    if (isOn.Value() && g && !g->allowSwitchOff) return;
    isOn.SetValue(!isOn.Value());
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    if (Image* check = graphic.Get()) check->SetEnabled(isOn.Value());
}

}  // namespace lc
