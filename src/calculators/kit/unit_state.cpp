#include "calculators/kit/unit_state.h"

#include <vector>

namespace tx {
namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void registerUnitStateReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetUnitStates() {
    for (const auto& reset : resets()) reset();
}

}  // namespace tx
