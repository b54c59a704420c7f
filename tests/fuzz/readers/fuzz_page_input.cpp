// The page's input protocol: any message body is taken as one input or refused with a reason,
// and any screen message gives a size within bounds or none.
#include "Records.h"
#include "app/InputProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Bytes(data, size);
    const tindrel::app::ParsedInput parsed = tindrel::app::ParseInput(body);
    if (parsed.input.has_value() == !parsed.error.empty()) std::abort();
    if (parsed.input) (void)tindrel::app::KindFor(parsed.input->type);
    if (const auto screen = tindrel::app::ParseScreen(body)) {
        if (screen->width < 1 || screen->width > 100000 || screen->height < 1 || screen->height > 100000) std::abort();
    }
    return 0;
}
