// Fuzz target of the TComplex reader: what it reads prints and reads back the same.
#include "core/complex/complex.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include <cmath>

namespace tx::fuzz {
namespace {

class ScopedComplexSettings {
public:
    explicit ScopedComplexSettings(const ComplexSettings& settings) : previous_(complexSettings()) {
        setComplexSettings(settings);
    }
    ~ScopedComplexSettings() { setComplexSettings(previous_); }
    ScopedComplexSettings(const ScopedComplexSettings&) = delete;
    ScopedComplexSettings& operator=(const ScopedComplexSettings&) = delete;

private:
    ComplexSettings previous_;
};

}  // namespace

void complexParser(std::string_view input) {
    const unsigned char options = input.empty() ? 0 : static_cast<unsigned char>(input.front());
    ComplexSettings complexOptions;
    complexOptions.symbolBeforeNumber = options & 2;
    complexOptions.imaginarySymbol = options & 4 ? "j" : "i";
    ScopedComplexSettings complexScope(complexOptions);
    // The reader takes '.' in every locale; the printer writes the regional separator.
    const char separator = separatorOf(input);
    ScopedSeparator settings(separator);
    TComplex value;
    try {
        value = TComplex::Parse(textOf(input));
    } catch (const ComplexConversionError& error) {
        expectReadableMessage(error);
        return;
    }
    const double modulus = value.Z;
    const double degrees = value.Degree;
    expect(std::isnan(modulus) || modulus >= 0, "a negative modulus");
    expect(std::isnan(degrees) || std::fabs(degrees) <= 180, "an argument beyond 180 degrees");
    if (separator != '.' || !std::isfinite(value.Real) || !std::isfinite(value.Imaginary)) return;
    const std::string printed = value.ToString();
    TComplex back;
    try {
        back = TComplex::Parse(printed);
    } catch (const ComplexConversionError& error) {
        expect(false, "the printed '" + printed + "' does not read back: " + error.what());
    }
    expect(back.ToString() == printed, "'" + printed + "' reads back as " + back.ToString());
}

}  // namespace tx::fuzz
