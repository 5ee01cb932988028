#pragma once
#include "calculators/networks/matching_network_form.h"

namespace tx {

// "Three Element Network": series C1 and L from R1, shunt C2 across R2 (long-wire antennas).
class TUserThreeElement final : public MatchingNetworkFrame {
    Q_OBJECT
public:
    explicit TUserThreeElement(QWidget* parent);
};

}  // namespace tx
