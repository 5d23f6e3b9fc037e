// See OptionParser.h.
#include "OptionParser.h"

#include <algorithm>

namespace lexivane::tools {
namespace {

// Adds `option` (as the user wrote it: `shown`) with its value, or says
// what was wrong with it.
bool Accept(ParsedArguments& parsed, const OptionSpec& option, const std::string& shown,
            std::string value) {
    if (option.takesValue && value.empty()) {
        parsed.error = shown + " needs a value";
        return false;
    }
    // "--lang German --lang French" silently took the last one.
    if (option.takesValue && !option.repeatable &&
        std::any_of(parsed.arguments.begin(), parsed.arguments.end(),
                    [&](const ParsedArgument& given) { return given.name == option.name; })) {
        parsed.error = shown + " given twice";
        return false;
    }
    parsed.arguments.push_back({std::string(option.name), std::move(value)});
    return true;
}

// "--name", "--name=value" or "--name value"; `k` moves past a value
// taken from the next argument.
bool ReadLongOption(ParsedArguments& parsed, const std::vector<std::string>& args, size_t& k,
                    std::span<const OptionSpec> known) {
    const std::string& arg = args[k];
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const auto spec = std::find_if(known.begin(), known.end(),
                                   [&](const OptionSpec& option) { return option.name == name; });
    if (spec == known.end()) {
        parsed.error = "unknown option " + name;
        return false;
    }
    std::string value;
    if (!spec->takesValue) {
        if (equals != std::string::npos) {
            parsed.error = name + " takes no value";
            return false;
        }
    } else if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
    } else if (k + 1 < args.size()) {
        value = args[++k];
    }
    return Accept(parsed, *spec, name, std::move(value));
}

// One or more short options in one argument, as getopt reads them: "-e",
// "-ej", "-l de", "-lde", "-ejl de".
bool ReadShortOptions(ParsedArguments& parsed, const std::vector<std::string>& args, size_t& k,
                      std::span<const OptionSpec> known) {
    const std::string arg = args[k];
    for (size_t at = 1; at < arg.size(); ++at) {
        const std::string shown = std::string("-") + arg[at];
        const auto spec = std::find_if(known.begin(), known.end(), [&](const OptionSpec& option) {
            return option.shortName != 0 && option.shortName == arg[at];
        });
        if (spec == known.end()) {
            parsed.error = "unknown option " + shown;
            return false;
        }
        if (!spec->takesValue) {
            if (!Accept(parsed, *spec, shown, "")) return false;
            continue;
        }
        std::string value = arg.substr(at + 1);
        if (value.empty() && k + 1 < args.size()) value = args[++k];
        return Accept(parsed, *spec, shown, std::move(value));
    }
    return true;
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args,
                               std::span<const OptionSpec> known) {
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        // "-" alone is an operand, as it is to every Unix tool.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.arguments.push_back({"", arg});
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const bool read = arg[1] == '-' ? ReadLongOption(parsed, args, k, known)
                                        : ReadShortOptions(parsed, args, k, known);
        if (!read) return parsed;
    }
    return parsed;
}

}  // namespace lexivane::tools
