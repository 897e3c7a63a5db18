// Any bytes as a compiled map file. A bad file is refused with a message and
// never read past its end. Property: a map that decodes encodes to bytes that
// decode again and encode to the very same bytes.

#include "FuzzSupport.h"
#include "linemap/MapFile.h"

using namespace lc;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MapFileData map;
    std::string error;
    if (!MapFile::Decode(fuzz::Text(data, size), "fuzz.map", map, error)) {
        LC_FUZZ_CHECK(!error.empty(), "a refused map says why");
        return 0;
    }
    const std::string encoded = MapFile::Encode(map);
    MapFileData again;
    LC_FUZZ_CHECK(MapFile::Decode(encoded, "again.map", again, error), "a re-encoded map decodes: " + error);
    LC_FUZZ_CHECK(MapFile::Encode(again) == encoded, "a map decodes, re-encodes and decodes to the same bytes");
    return 0;
}
