#pragma once
#include "calculators/networks/matching_network_form.h"

namespace tx {

// "Inverted L Network": shunt C1 across R1, series L to R2.
class TUserInvertedL final : public MatchingNetworkFrame {
    Q_OBJECT
public:
    explicit TUserInvertedL(QWidget* parent);
};

}  // namespace tx
