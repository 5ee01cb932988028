#pragma once
#include "calculators/networks/matching_network_form.h"

namespace tx {

// "Pi Network": shunt C1 across R1, series L, shunt C2 across R2, for a harmonic attenuation.
class TUserPiNetwork final : public MatchingNetworkFrame {
    Q_OBJECT
public:
    explicit TUserPiNetwork(QWidget* parent);
};

}  // namespace tx
