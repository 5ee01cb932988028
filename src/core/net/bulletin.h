#pragma once
// The status-bar summary of the solar WWV text bulletin.
#include <string>
#include <string_view>

namespace tx {

inline constexpr const char* kSolarDataNotAvailable = "Solar Data Not available, try again later";

// "SFI:<flux>    A-Index:<A>   K-Index:<K>    <issue time>" read from the bulletin, or
// kSolarDataNotAvailable when the text is shorter than 15 characters or lacks a value.
// Each value is read by its label: the issue time after ":Issued:", the word after
// "Solar flux", the number after "A-index" and the number after "K-index ... was"
// (decimals kept, e.g. "1.33").
std::string solarStatusText(std::string_view bulletin);

}  // namespace tx
