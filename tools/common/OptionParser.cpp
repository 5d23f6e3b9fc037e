// See OptionParser.h.
#include "OptionParser.h"

#include <algorithm>

namespace lexivane::tools {

ParsedArguments ParseArguments(const std::vector<std::string>& args,
                               std::span<const OptionSpec> known) {
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (optionsEnded || !arg.starts_with("--")) {
            parsed.arguments.push_back({"", arg});
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto spec = std::find_if(known.begin(), known.end(), [&](const OptionSpec& option) {
            return option.name == name;
        });
        if (spec == known.end()) {
            parsed.error = "unknown option " + name;
            return parsed;
        }
        ParsedArgument option{name, ""};
        if (!spec->takesValue) {
            if (equals != std::string::npos) {
                parsed.error = name + " takes no value";
                return parsed;
            }
        } else if (equals != std::string::npos) {
            option.value = arg.substr(equals + 1);
        } else if (k + 1 < args.size()) {
            option.value = args[++k];
        }
        if (spec->takesValue && option.value.empty()) {
            parsed.error = name + " needs a value";
            return parsed;
        }
        // "--lang German --lang French" silently took the last one.
        if (spec->takesValue && !spec->repeatable &&
            std::any_of(parsed.arguments.begin(), parsed.arguments.end(),
                        [&](const ParsedArgument& given) { return given.name == name; })) {
            parsed.error = name + " given twice";
            return parsed;
        }
        parsed.arguments.push_back(std::move(option));
    }
    return parsed;
}

}  // namespace lexivane::tools
