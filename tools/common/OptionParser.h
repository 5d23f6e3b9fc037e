// The one reading of a tool's command line that every tool shares, as Unix
// tools read theirs: an option that takes a value accepts it as
// "--name value" and as "--name=value" alike, and its short form as
// "-n value" and "-nvalue"; short options without a value may share one
// hyphen ("-ej"). Any other argument that begins with "-" is an unknown
// option, never a word; "--" ends the options, so that an operand may begin
// with a hyphen; "-" alone and anything else is an operand. -h, --help and
// --version are answered before (ToolOptions.h).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane::tools {

struct OptionSpec {
    std::string_view name;  // with its hyphens: "--lang"
    bool takesValue = false;
    // Given once for each of several groups, which the tool tells apart by
    // the order ("--pivot-via A --pivot B --pivot-via C --pivot D").
    bool repeatable = false;
    char shortName = 0;  // 'l' for "-l"; 0 for none
};

// One argument in the order given: an option with its value (empty for one
// that takes none), or an operand, whose name is empty.
struct ParsedArgument {
    std::string name;
    std::string value;

    bool IsOption() const { return !name.empty(); }
};

struct ParsedArguments {
    std::vector<ParsedArgument> arguments;
    std::string error;  // a usage error when not empty; arguments then stop at it
};

// Reads args (those after the program's name) with the options of `known`;
// a short option is given by its long name. An unknown option, a missing
// or empty value, a value given to an option that takes none, and an option
// with a value given twice (unless repeatable) are usage errors.
ParsedArguments ParseArguments(const std::vector<std::string>& args,
                               std::span<const OptionSpec> known);

}  // namespace lexivane::tools
