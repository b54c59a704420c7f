// Any text either fails with ReadError or reads to a record whose text reads back to the
// same bytes, in every layout.
#include <cstdlib>

#include "fixtures.h"

namespace pj = platform::json;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    json_fixtures::All record;
    try {
        if (!pj::read_into(record, text)) return 0;
    } catch (const pj::ReadError&) {
        return 0;
    }
    for (pj::Layout layout : {pj::Layout::Indented, pj::Layout::Compact, pj::Layout::EngineUtility}) {
        const std::string first = pj::write(record, layout);
        json_fixtures::All back;
        if (!pj::read_into(back, first)) std::abort();
        if (pj::write(back, layout) != first) std::abort();
    }
    return 0;
}
