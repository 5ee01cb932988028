// Fuzz target of the LTspice template filler: any template text, any element values.
#include "core/filters/ltspice_template.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

namespace tx::fuzz {

void ltspiceFiller(std::string_view input) {
    TemplateReplacements ladder{{"%IMP%", spiceInteger(takeDouble(input))},
                                {"%START%", spiceMegahertz(takeDouble(input))},
                                {"%C1%", spiceCapacitance(takeDouble(input))},
                                {"%L1%", spiceInductance(takeDouble(input))}};
    ActiveFilterExport active;
    active.c11 = takeDouble(input);
    active.r11 = takeDouble(input);
    active.c22 = takeDouble(input);
    active.r23 = takeDouble(input);
    ladder.push_back({"%R11%", spiceActiveResistance(active.r11)});
    ladder.push_back({"%C22%", spiceActiveCapacitance(active.c22)});
    const std::string text(input);
    for (const auto& replacements : {ladder, activeFilterReplacements(active)}) {
        const std::string filled = fillTemplate(text, replacements);
        if (text.find('%') == std::string::npos) expect(filled == text, "a text without placeholders changed");
    }
}

}  // namespace tx::fuzz
