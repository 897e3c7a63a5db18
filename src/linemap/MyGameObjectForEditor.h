#pragma once
// Marks objects that only the editing tools look for.

#include "platform/component.h"

namespace lc {

class MyGameObjectForEditor : public Component {};

}  // namespace lc
