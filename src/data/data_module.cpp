/*
 * Creates the shared databases and cursors on the first call.
 */
#include "data/data_module.h"

namespace tx {

TDataModule1& DataModule1() {
    static TDataModule1 module;
    return module;
}

}  // namespace tx
