#include "screens/Spinner.h"

#include <cmath>

#include "platform/math.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace lc {

void Spinner::Update() {
    angle_ = std::fmod(angle_ + degreesPerSecond * Time::unscaledDeltaTime(), 360.0f);
    transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, angle_));
}

}  // namespace lc
