#pragma once
#include "calculators/networks/matching_network_form.h"

namespace tx {

// "L Network": series L from R1, shunt C1 across R2.
class TUserLNetwork final : public MatchingNetworkFrame {
    Q_OBJECT
public:
    explicit TUserLNetwork(QWidget* parent);
};

}  // namespace tx
