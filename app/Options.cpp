/*
 * Turns command-line words into an Options, starting from the defaults and letting a repeated
 * option overwrite the earlier one.
 */
#include "app/Options.h"

#include <charconv>

namespace tindrel::app {

// --settings and --set are listed here although ParseOptions() refuses them as unknown, so the
// settings layer's words must be taken out of args first.
std::string UsageText() {
    return "usage: tindrel [--data DIR] [--port N] [--listen ADDR] [--scene NAME] [--no-open]\n"
           "               [--new-token] [--assets DIR] [--web DIR] [--settings FILE] [--set KEY=VALUE ...]\n";
}

Options ParseOptions(const std::vector<std::string>& args, std::filesystem::path defaultAssets,
                     std::filesystem::path defaultWeb) {
    Options o;
    o.assets = std::move(defaultAssets);
    o.web = std::move(defaultWeb);
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first =, so --scene=a=b gives the value a=b.
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // Takes the inline value or else uses up the next word, whatever it looks like. As that
        // moves i, call it once, and only for options that take a value.
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw OptionsError(name + " needs a value");
            return args[++i];
        };
        if (name == "--data") o.dataFolder = value();
        else if (name == "--scene") o.scene = value();
        else if (name == "--assets") o.assets = value();
        else if (name == "--web") o.web = value();
        else if (name == "--listen") o.listen = value();
        else if (name == "--port") {
            std::string v = value();
            int port = -1;
            auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), port);
            // from_chars stops at the first character it cannot use, so 80x fails the ptr test; an
            // empty value fails through ec.
            if (ec != std::errc() || ptr != v.data() + v.size() || port < 0 || port > 65535)
                throw OptionsError("--port needs a number from 0 to 65535");
            o.port = port;
        } else if (name == "--no-open" && !inlineValue) o.open = false;
        else if (name == "--new-token" && !inlineValue) o.newToken = true;
        else if ((name == "--help" || name == "-h") && !inlineValue) o.help = true;
        else throw OptionsError("unknown option " + name);
    }
    if (o.listen.empty()) throw OptionsError("--listen needs an address");
    return o;
}

}  // namespace tindrel::app
