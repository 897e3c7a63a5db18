#include "platform/phase_list.h"

#include <algorithm>

namespace lc {

size_t PhaseList::LowerBound(uint64_t order) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                               [](const Entry& e, uint64_t o) { return e.order < o; });
    return static_cast<size_t>(it - entries_.begin());
}

void PhaseList::Add(Component* c, uint64_t order) {
    // Most joiners are new components, the youngest of all.
    if (entries_.empty() || entries_.back().order < order) {
        entries_.push_back({order, c});
        return;
    }
    const size_t at = LowerBound(order);
    if (at < entries_.size() && entries_[at].order == order) {  // back into its own hole
        if (!entries_[at].component) --holes_;
        entries_[at].component = c;
        return;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{order, c});
    if (walking_ && at <= cursor_) ++cursor_;  // behind the walk: it keeps its place
}

void PhaseList::Remove(uint64_t order) {
    const size_t at = LowerBound(order);
    if (at == entries_.size() || entries_[at].order != order || !entries_[at].component) return;
    // A hole, so that a walk keeps its place and a member that comes back
    // before the next walk takes its entry again.
    entries_[at].component = nullptr;
    ++holes_;
}

void PhaseList::CloseHoles() {
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    holes_ = 0;
}

}  // namespace lc
