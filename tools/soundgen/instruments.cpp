#include "sounds.h"

namespace soundgen::timbres {

Timbre Pad() {
    Timbre t;
    t.partials = {{1, 1.0}, {2, 0.3}, {3, 0.12}, {4, 0.05}};
    t.detuneCents = 7;
    return t;
}

Timbre Bell() {
    Timbre t;
    t.partials = {{1, 1.0}, {2, 0.45}, {3, 0.2}, {4.2, 0.08}};
    t.brightDecay = 3.0;
    return t;
}

Timbre Pluck() {
    Timbre t;
    t.partials = {{1, 1.0}, {2, 0.55}, {3, 0.3}, {4, 0.18}, {5, 0.08}};
    t.brightDecay = 9.0;
    return t;
}

Timbre Bass() {
    Timbre t;
    t.partials = {{1, 1.0}, {2, 0.25}, {3, 0.06}};
    return t;
}

Timbre Lead() {
    Timbre t;
    t.partials = {{1, 1.0}, {2, 0.15}, {3, 0.06}};
    t.vibratoHz = 5.0;
    t.vibratoDepth = 0.12;
    return t;
}

Timbre Soft() {
    Timbre t;
    t.partials = {{1, 1.0}, {3, 1.0 / 9}, {5, 1.0 / 25}};
    return t;
}

}  // namespace soundgen::timbres
