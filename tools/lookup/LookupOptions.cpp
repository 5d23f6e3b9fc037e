// Parsing of the lookup tool's arguments into LookupOptions.
#include "LookupOptions.h"

#include "OptionParser.h"

namespace lexivane::tools {
namespace {

// Turns the argument list into a LookupOptions or a usage error. Known tells ParseArguments which
// names exist and which take a value; the loop then sorts the parsed arguments into fields by long
// name, and CheckComplete looks at combinations once all of them are in place.
constexpr OptionSpec Known[] = {
    {.name = "--index", .takesValue = true},
    {.name = "--defs", .takesValue = true},
    {.name = "--lang", .takesValue = true, .shortName = 'l'},
    {.name = "--exact", .shortName = 'e'},
    {.name = "--suggest", .shortName = 's'},
    {.name = "--json", .shortName = 'j'},
};

std::string CheckComplete(const LookupOptions& options) {
    // An empty value counts as not given, so an empty --defs beside --lang passes.
    if (!options.defsPath.empty() && !options.language.empty()) {
        return "give one of --defs FILE and --lang LANGUAGE, not both";
    }
    if (options.exact && options.suggest) return "give at most one of --exact and --suggest";
    return "";
}

}  // namespace

ParsedLookupOptions ParseLookupOptions(const std::vector<std::string>& args) {
    ParsedLookupOptions parsed;
    LookupOptions& options = parsed.options;
    const ParsedArguments arguments = ParseArguments(args, Known);
    // On a parse error the options keep their defaults, so error has to be looked at first.
    if (!arguments.error.empty()) {
        parsed.error = arguments.error;
        return parsed;
    }
    for (const ParsedArgument& argument : arguments.arguments) {
        if (!argument.IsOption()) {
            options.words.push_back(argument.value);
        } else if (argument.name == "--exact") {
            options.exact = true;
        } else if (argument.name == "--suggest") {
            options.suggest = true;
        } else if (argument.name == "--json") {
            options.json = true;
        } else if (argument.name == "--index") {
            options.indexPath = argument.value;
        } else if (argument.name == "--defs") {
            options.defsPath = argument.value;
        } else {
            // Only --lang is left here. A new entry in Known needs a branch above, or its value
            // would overwrite the language.
            options.language = argument.value;
        }
    }
    parsed.error = CheckComplete(options);
    return parsed;
}

}  // namespace lexivane::tools
