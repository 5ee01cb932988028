#pragma once
// The home position as the settings file keeps it: texts that read back to the very same
// double whatever the regional settings were when they were written.
#include <optional>
#include <string>
#include <string_view>

namespace tx {

// The shortest decimal text that reads back to `degrees` exactly (at most 17 significant
// digits), with '.' and an exponent only where the value needs one ("48.5",
// "1.7976931348623157E308"); "NAN", "INF", "-INF" for the non-finite values.
std::string storedCoordinate(double degrees);

// A stored text read with the regional separator or with '.' (texts written under a
// decimal-comma locale by earlier versions, or under either locale by this one); nothing
// when it is not a number in the double range.
std::optional<double> readStoredCoordinate(std::string_view text);

// A stored text as the user edits it: '.' replaced by the regional separator.
std::string regionalCoordinateText(std::string_view stored);

}  // namespace tx
