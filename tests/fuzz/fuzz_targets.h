#pragma once
// The fuzz targets. Each reads one input and checks what must hold for every input: no
// crash, no sanitizer report, and the target's own properties (a printed value reads back,
// a reader never contradicts itself). A property that does not hold throws FuzzFinding;
// libFuzzer reports it as a crash, the replay test as a failure.
#include <stdexcept>
#include <string>
#include <string_view>

namespace tx::fuzz {

class FuzzFinding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Throws FuzzFinding(what) when `holds` is false.
void expect(bool holds, const std::string& what);

using Target = void (*)(std::string_view input);

// The first byte of an input picks the variant (regional separator, settings); the rest is
// the text read.
void numberParser(std::string_view input);
void generalPrinter(std::string_view input);
void complexParser(std::string_view input);
void componentValue(std::string_view input);
void solarBulletin(std::string_view input);
void versionCompare(std::string_view input);
void settingsReader(std::string_view input);
void zipReader(std::string_view input);
void versionRecord(std::string_view input);
void ltspiceFiller(std::string_view input);
void rtfWriter(std::string_view input);
void necExport(std::string_view input);
void bulletinLabel(std::string_view input);
void touchstoneReader(std::string_view input);
void designReader(std::string_view input);

struct NamedTarget {
    const char* name;  // also the folder of its seeds and regression inputs
    Target run;
};

inline constexpr NamedTarget kTargets[] = {
    {"number_parser", numberParser},     {"general_printer", generalPrinter},
    {"complex_parser", complexParser},   {"component_value", componentValue},
    {"solar_bulletin", solarBulletin},   {"version_compare", versionCompare},
    {"settings_reader", settingsReader}, {"zip_reader", zipReader},
    {"version_record", versionRecord},   {"ltspice_filler", ltspiceFiller},
    {"rtf_writer", rtfWriter},           {"nec_export", necExport},
    {"bulletin_label", bulletinLabel},   {"touchstone_reader", touchstoneReader},
    {"design_reader", designReader},
};

}  // namespace tx::fuzz
