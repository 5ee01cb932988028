#include "core/filters/scale_cap.h"

#include "core/numbers/numbers.h"

namespace tx {

ScaleCapacitance parseScaleCapacitance(std::string_view text) {
    if (text.empty()) return {};
    // The last character may take several bytes (UTF-8): step back to its first byte.
    size_t last = text.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
    const std::optional<double> number = parseDouble(text.substr(0, last));
    if (!number) return {};
    const std::string_view unit = text.substr(last);
    double scale = 0;
    if (unit == "u")
        scale = 1e-6;
    else if (unit == "n")
        scale = 1e-9;
    else if (unit == "p")
        scale = 1e-12;
    else
        return {ScaleCapacitance::Status::BadUnit, 0};
    return {ScaleCapacitance::Status::Ok, *number * scale};
}

}  // namespace tx
