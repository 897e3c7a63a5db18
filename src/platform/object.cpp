#include "platform/object.h"

namespace lc {
namespace detail {

// Never destroyed: objects may outlive static destruction at process exit.
std::vector<Slot>& SlotTable::slots() {
    static auto* s = new std::vector<Slot>(1, Slot{});  // slot 0: reserved, never handed out
    return *s;
}
std::vector<uint32_t>& SlotTable::freeList() {
    static auto* f = new std::vector<uint32_t>();
    return *f;
}

uint32_t SlotTable::Acquire(Object* obj) {
    auto& s = slots();
    auto& f = freeList();
    if (!f.empty()) {
        uint32_t i = f.back();
        f.pop_back();
        s[i].ptr = obj;
        return i;
    }
    s.push_back(Slot{obj, 1});
    first_ = s.data();
    return static_cast<uint32_t>(s.size() - 1);
}

void SlotTable::Release(uint32_t index) {
    auto& slot = slots()[index];
    slot.ptr = nullptr;
    // Generation 0 is reserved for empty handles.
    if (++slot.generation == 0) slot.generation = 1;
    freeList().push_back(index);
}

}  // namespace detail

namespace {
int64_t g_nextInstanceId = 1;
}

Object::Object() : slot_(detail::SlotTable::Acquire(this)), instanceId_(g_nextInstanceId++) {
    generation_ = detail::SlotTable::Generation(slot_);
}

Object::~Object() { detail::SlotTable::Release(slot_); }

}  // namespace lc
