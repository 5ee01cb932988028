#pragma once
// A designed filter circuit: its topology and its named element values. A designer builds it,
// a frame edits it element by element, and nothing copies it apart. The fast ladder sweep reads
// it as it is; the values shown over the schematic, the LTspice placeholders and the component
// stress read the same design as a Circuit (filterCircuit(), core/circuits/designed_circuits.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx {

enum class ElementKind { Capacitor, Inductor, Resistor };

// One part: its name on the schematic ("C1", "L2", "R11"), which is also its LTspice
// placeholder ("%C1%"), and its value in farads, henries or ohms. An inductor with q > 0 has
// the series loss omega L / q at every frequency; the designers leave q 0 (ideal).
struct FilterElement {
    std::string name;
    ElementKind kind = ElementKind::Capacitor;
    long double value = 0;
    double q = 0;
};

// A branch of a ladder, by the elements' indices: one element, or an inductor and a
// capacitor in series or in parallel (a resonator).
struct LadderBranch {
    enum class Placement { Series, Shunt };
    enum class Form { Single, SeriesPair, ParallelPair };
    Placement placement = Placement::Series;
    Form form = Form::Single;
    int first = 0;    // the element, or the pair's inductor
    int second = -1;  // the pair's capacitor
};

enum class FilterTopology {
    LowPassLadder,   // shunt C1, series L1, shunt C2, series L2, shunt C3
    EllipticLadder,  // shunt C1, series (L1 || C2), shunt C3, series (L2 || C4), shunt C5
    BandPassLadder,  // series C1 + L1, shunt L2 || C2, series C3 + L3, shunt L4 || C4, series C5 + L5
    ActiveStages,    // two op-amp stages: capacitors C11, C12, C21, C22, resistors R11 ... R23
    Diplexer,        // low-pass branch series L1, L3, ... shunt C2, C4, ...; high-pass branch the dual
};

struct FilterCircuit {
    FilterTopology topology = FilterTopology::LowPassLadder;
    std::vector<FilterElement> elements;  // in the schematic's order
    std::vector<LadderBranch> ladder;     // source to load; empty when the circuit is no ladder
    long double termination = 0;          // ohms at the source and at the load
    long double frequency = 0;            // design frequency (cut-off or centre), Hz; 0 before a design
    long double bandwidth = 0;            // Hz, band-pass only
    std::string description;              // the export's "%NAME%"

    // The element of that name, or nothing.
    const FilterElement* find(std::string_view name) const;
    FilterElement* find(std::string_view name);
    // Its value; 0 for a name the circuit does not hold.
    long double value(std::string_view name) const;
};

// The circuits with every element 0 and no design frequency, terminated in `termination`.
FilterCircuit lowPassLadder(long double termination);
FilterCircuit ellipticLadder(long double termination);
FilterCircuit bandPassLadder(long double termination);

// The resonators of a ladder (its LC pairs), source to load.
std::vector<LadderBranch> resonators(const FilterCircuit& circuit);
// The resonator whose frequency follows a new value of element `index`, as its position in
// resonators(): the one holding the element, once the element's partner is above 0.
std::optional<size_t> resonatorToRetune(const FilterCircuit& circuit, size_t index);

// The band a filter is used over, Hz: up to the design frequency for a low-pass (low 0), the
// design frequency plus and minus half the bandwidth for the band-pass, and from the corner to
// four times it for a high-pass branch (a ladder whose first element is a capacitor).
struct PassBand {
    long double low = 0, high = 0;
};
PassBand passBand(const FilterCircuit& filter);

// The first value of the circuit (element, termination, frequency or bandwidth) that is not
// finite, by name ("C1", "termination", ...); nothing when all are.
std::optional<std::string> firstNonFiniteValue(const FilterCircuit& circuit);

}  // namespace tx
