#pragma once
// Values of a calculator's unit that outlive its frames, so that a calculator opened again
// computes with what its previous frame left: one value of each type for the whole run,
// value-initialised at first use. Each registers its own reset there, so resetUnitStates()
// makes every calculator start as in a fresh program (the GUI tests run it between cases).
#include <functional>

namespace tx {

// Adds a reset that resetUnitStates() runs.
void registerUnitStateReset(std::function<void()> reset);

// Puts every unit state used so far back to its first value.
void resetUnitStates();

template <typename State>
State& unitState() {
    static State& state = []() -> State& {
        static State value{};
        registerUnitStateReset([] { value = State{}; });
        return value;
    }();
    return state;
}

}  // namespace tx
