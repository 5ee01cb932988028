// Fuzz target of the design file reader: any text either reads as a design or is refused with
// a reason; a design read writes back to a text that reads as the same design, and its inputs
// fit a calculator whose inputs are those very values.
#include "designs/design_file.h"
#include "fuzz/fuzz_targets.h"

namespace tx::fuzz {

void designReader(std::string_view input) {
    const QByteArray text(input.data(), static_cast<qsizetype>(input.size()));
    Design design;
    try {
        design = parseDesign(text);
    } catch (const DesignFileError& error) {
        expect(*error.what() != '\0', "a refusal without a reason");
        return;
    }
    try {
        expect(parseDesign(designText(design)) == design, "a design reads back otherwise than it was written");
    } catch (const DesignFileError& error) {
        throw FuzzFinding(std::string("a written design is refused: ") + error.what());
    }
    expect(inputsMismatch(design.inputs, design).isEmpty(), "a design does not fit its own inputs");
    expect(orderedLike(design.inputs, design.inputs) == design.inputs, "a design's inputs do not order as given");
}

}  // namespace tx::fuzz
