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
};

using Catalogue = std::vector<CatalogueEntry>;

// The list texts in display order: case-insensitive alphabetical.
QStringList displayOrder(const Catalogue& catalogue);

const CatalogueEntry* findEntry(const Catalogue& catalogue, const QString& listText);

}  // namespace tx
