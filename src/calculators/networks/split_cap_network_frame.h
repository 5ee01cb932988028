#pragma once
#include "calculators/networks/matching_network_form.h"

namespace tx {

// "Split Capicator": R1 at the tap of the C1-C2 divider, shunt L and R2 at its top.
class TUserSplitCapNetwork final : public MatchingNetworkFrame {
    Q_OBJECT
public:
    explicit TUserSplitCapNetwork(QWidget* parent);
};

}  // namespace tx
