#pragma once
// An option on the command line, as "--option VALUE" or "--option=VALUE".

#include <optional>
#include <string_view>

namespace graph2d {

struct TOptionValue {
    bool Given = false;
    std::optional<std::string_view> Value;  // none: the option ended the command line without its value
};

// The last occurrence of the option decides; argv[0] is the program.
TOptionValue LastOption(int argc, const char* const* argv, std::string_view option);

}  // namespace graph2d
