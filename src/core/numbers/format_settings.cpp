#include "core/numbers/format_settings.h"

namespace tx {
namespace {
FormatSettings& current() {
    static FormatSettings settings;
    return settings;
}
}  // namespace

const FormatSettings& formatSettings() { return current(); }
void setFormatSettings(const FormatSettings& settings) { current() = settings; }

}  // namespace tx
