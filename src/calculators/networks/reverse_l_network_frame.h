#pragma once
#include "calculators/networks/matching_network_form.h"

namespace tx {

// "Reverse L Network": series C1 from R1, shunt L across R2.
class TUserReverseLNetwork final : public MatchingNetworkFrame {
    Q_OBJECT
public:
    explicit TUserReverseLNetwork(QWidget* parent);
};

}  // namespace tx
