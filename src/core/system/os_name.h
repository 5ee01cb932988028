#pragma once
// Names of operating systems for the About box.
#include <string>
#include <string_view>

namespace tx {

// The Windows release of a build number; "Undefined" for a build not in the table.
std::string windowsBuildName(int build);

// The distribution's name from the text of an os-release file: PRETTY_NAME, else NAME;
// empty when neither is there. Quotes and backslash escapes of the values are removed.
std::string osReleaseName(std::string_view osRelease);

}  // namespace tx
