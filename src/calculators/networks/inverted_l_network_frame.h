#pragma once
#include "calculators/networks/l_network_form.h"

namespace tx {

// "Inverted L Network": shunt C1 across R1, series L to R2.
class TUserInvertedL final : public LNetworkFrame {
    Q_OBJECT
public:
    explicit TUserInvertedL(QWidget* parent);
};

}  // namespace tx
