/*
 * Scans the arguments from left to right and overwrites the result at each match.
 */
#include "graph2d/platform/CommandLine.h"

namespace graph2d {

TOptionValue LastOption(int argc, const char* const* argv, std::string_view option) {
    TOptionValue found;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Equality is tested first, so arg[option.size()] below is within the argument; ++i steps
        // over the value.
        if (arg == option)
            found = {true, i + 1 < argc ? std::optional<std::string_view>(argv[++i]) : std::nullopt};
        else if (arg.starts_with(option) && arg[option.size()] == '=')
            found = {true, arg.substr(option.size() + 1)};
    }
    return found;
}

}  // namespace graph2d
