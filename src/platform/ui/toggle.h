#pragma once
// An on/off widget; toggles in a group behave as radio buttons.

#include <vector>

#include "platform/observable.h"
#include "platform/ui/selectable.h"

namespace lc {

class Toggle;

class ToggleGroup : public Component {
public:
    // When false, clicking the toggle that is on leaves it on.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> Members() const;

private:
    friend class Toggle;
    void Add(Toggle* t);
    void Remove(Toggle* t);
    void TurnOthersOff(Toggle* on);
    std::vector<Ref<Toggle>> members_;
};

class Toggle : public Selectable {
public:
    ReactiveProperty<bool> isOn{false};
    // The check mark: enabled exactly while the toggle is on.
    Ref<Image> graphic;

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);
    void SetIsOn(bool value) { isOn.SetValue(value); }

    void OnPointerClick(const PointerEventData&) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnValue(bool on);
    Ref<ToggleGroup> group_;
    Subscription self_;
};

}  // namespace lc
