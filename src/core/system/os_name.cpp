#include "core/system/os_name.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tx {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 39> kWindowsBuilds{{
    {511, "Windows NT 3.1"},
    {528, "Windows NT 3.1, Service Pack 3"},
    {807, "Windows NT 3.5"},
    {950, "Windows 95"},
    {1057, "Windows NT 3.51"},
    {1381, "Windows NT 4.0"},
    {1998, "Windows 98"},
    {2195, "Windows 2000"},
    {2222, "Windows 98 Second Edition (SE)"},
    {2600, "Windows XP, Service Pack 3"},
    {3000, "Windows Me"},
    {3790, "Windows Server 2003, Service Pack 2"},
    {4500, "Windows Home Server"},
    {6000, "Windows Vista"},
    {6001, "Windows Vista, Service Pack 1"},
    {6002, "Windows Vista, Service Pack 2"},
    {6003, "Windows Server 2008, Service Pack 2"},
    {7600, "Windows 7"},
    {7601, "Windows 7, Service Pack 1"},
    {8400, "Windows Home Server 2011"},
    {9200, "Windows 8"},
    {9600, "Windows 8.1"},
    {10240, "Windows 10, Version 1507"},
    {10586, "Windows 10, Version 1511"},
    {14393, "Windows 10, Version 1607"},
    {15063, "Windows 10, Version 1703"},
    {16299, "Windows 10, Version 1709"},
    {17134, "Windows 10, Version 1803"},
    {17763, "Windows 10, Version 1809"},
    {18362, "Windows 10, Version 1903"},
    {18363, "Windows 10, Version 1909"},
    {19041, "Windows 10, Version 2004"},
    {19042, "Windows 10, Version 20H2"},
    {19043, "Windows 10, Version 21H1"},
    {19044, "Windows 10, Version 21H2"},
    {19045, "Windows 10, Version 22H1"},
    {20348, "Windows Server 2022"},
    {22000, "Windows 11, Version 21H2"},
    {22621, "Windows 11, Version 22H2"},
}};

// A shell-style value: quotes removed, backslash escapes resolved.
std::string unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        text += value[i];
    }
    return text;
}

std::string valueOf(std::string_view osRelease, std::string_view key) {
    std::size_t start = 0;
    while (start < osRelease.size()) {
        const std::size_t end = std::min(osRelease.find('\n', start), osRelease.size());
        const std::string_view line = osRelease.substr(start, end - start);
        if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == '=')
            return unquoted(line.substr(key.size() + 1));
        start = end + 1;
    }
    return {};
}

}  // namespace

std::string windowsBuildName(int build) {
    const auto* found = std::find_if(kWindowsBuilds.begin(), kWindowsBuilds.end(),
                                     [build](const auto& entry) { return entry.first == build; });
    return found == kWindowsBuilds.end() ? "Undefined" : std::string(found->second);
}

std::string osReleaseName(std::string_view osRelease) {
    std::string name = valueOf(osRelease, "PRETTY_NAME");
    return name.empty() ? valueOf(osRelease, "NAME") : name;
}

}  // namespace tx
