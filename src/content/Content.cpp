#include "content/Content.h"

#include "content/ActingPrefabs.h"
#include "content/LineMapPrefabs.h"

namespace lc {

void RegisterAllContent() {
    RegisterLineMapPrefabs();
    RegisterActingPrefabs();
}

}  // namespace lc
