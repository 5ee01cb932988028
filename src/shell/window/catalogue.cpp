#include "shell/window/catalogue.h"

namespace tx {

QStringList displayOrder(const Catalogue& catalogue) {
    QStringList texts;
    for (const auto& entry : catalogue) texts << entry.listText;
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return texts;
}

const CatalogueEntry* findEntry(const Catalogue& catalogue, const QString& listText) {
    for (const auto& entry : catalogue)
        if (entry.listText == listText) return &entry;
    return nullptr;
}

}  // namespace tx
