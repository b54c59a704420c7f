// File bytes of any encoding decode to well-formed UTF-8, which the parser takes or refuses
// cleanly; every text it yields is well-formed UTF-8 as well.
#include <cstdlib>

#include "platform/json/Document.h"
#include "platform/json/Text.h"

namespace pj = platform::json;

namespace {
void check(const pj::Document& doc, const pj::Node& n) {
    if (n.kind == pj::Kind::String && !pj::is_valid_utf8(n.text)) std::abort();
    if (n.kind == pj::Kind::Array || n.kind == pj::Kind::Object)
        for (std::uint32_t i : doc.entries(n)) check(doc, doc.node(i));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string text = pj::decode_file_text(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!pj::is_valid_utf8(text)) std::abort();
    try {
        const pj::Document doc = pj::Document::parse(text);
        if (doc.has_root()) check(doc, doc.root());
    } catch (const pj::ReadError&) {}
    return 0;
}
