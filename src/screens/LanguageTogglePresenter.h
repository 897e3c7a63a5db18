#pragma once
// One entry of the lobby's language page: a toggle showing its language's name
// in that language. Turning it on asks the lobby to preview the language.

#include <string>

#include "gamedata/ELanguage.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"

namespace lc {

class Text;
class Toggle;

class LanguageTogglePresenter : public Component {
public:
    ELanguage language = ELanguage::None;
    Ref<Toggle> ToggleButton;
    std::string stringId;  // text id of the language's name
    Ref<Text> text;

protected:
    void Awake() override;
    void Start() override;

private:
    Subscription toggled_;
};

}  // namespace lc
