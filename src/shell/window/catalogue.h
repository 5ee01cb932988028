#pragma once
// The calculator catalogue: list text -> factory of the calculator.
#include "calculators/kit/calculator.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tx {

struct CatalogueEntry {
    QString listText;                                             // matched exactly, case-sensitive
    std::function<std::unique_ptr<Calculator>(QWidget*)> create;  // builds the frame with the given parent
    std::function<void()> reset;  // forgets the values that outlive its frames (may be empty)
};

using Catalogue = std::vector<CatalogueEntry>;

// The list texts in display order: case-insensitive alphabetical.
QStringList displayOrder(const Catalogue& catalogue);

const CatalogueEntry* findEntry(const Catalogue& catalogue, const QString& listText);

// Runs every entry's reset: each calculator starts as in a fresh program.
void resetUnitState(const Catalogue& catalogue);

}  // namespace tx
