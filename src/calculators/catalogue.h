#pragma once
#include "shell/window/catalogue.h"

namespace tx {

// Every calculator of the program: one line each in catalogue.cpp.
Catalogue calculatorCatalogue();

}  // namespace tx
