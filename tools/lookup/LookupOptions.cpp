// Parsing of the lookup tool's arguments into LookupOptions.
#include "LookupOptions.h"

namespace lexivane::tools {
namespace {

// Takes the value of an option that needs one; false when it is missing.
bool TakeValue(const std::vector<std::string>& args, size_t& k, std::string& value) {
    if (k + 1 >= args.size()) return false;
    value = args[++k];
    return true;
}

std::string CheckComplete(const LookupOptions& options) {
    if (options.defsPath.empty() == options.language.empty()) {
        return "give exactly one of --defs FILE and --lang LANGUAGE";
    }
    if (options.words.empty()) return "no WORD given";
    return "";
}

}  // namespace

ParsedLookupOptions ParseLookupOptions(const std::vector<std::string>& args) {
    ParsedLookupOptions parsed;
    LookupOptions& options = parsed.options;
    bool optionsEnded = false;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (optionsEnded || !arg.starts_with("--")) {
            options.words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--exact") {
            options.exact = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--index" || arg == "--defs" || arg == "--lang") {
            std::string& value = arg == "--index"  ? options.indexPath
                                 : arg == "--defs" ? options.defsPath
                                                   : options.language;
            if (!TakeValue(args, k, value) || value.empty()) {
                parsed.error = arg + " needs a value";
                return parsed;
            }
        } else {
            parsed.error = "unknown option " + arg;
            return parsed;
        }
    }
    parsed.error = CheckComplete(options);
    return parsed;
}

}  // namespace lexivane::tools
