#pragma once
// A picture that shows one of several schematics, or nothing: a stack of schematic views
// (one per resource, loaded once) above an empty page.
#include <QStackedWidget>
#include <QStringList>

namespace tx {

class SchematicStack final : public QStackedWidget {
    Q_OBJECT
public:
    SchematicStack(const QStringList& svgResources, QWidget* parent);

    // Shows schematic `index` (its place in the list), or nothing for -1.
    void showSchematic(int index);
};

}  // namespace tx
