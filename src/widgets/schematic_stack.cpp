#include "widgets/schematic_stack.h"

#include "widgets/schematic_view.h"

namespace tx {

SchematicStack::SchematicStack(const QStringList& svgResources, QWidget* parent) : QStackedWidget(parent) {
    addWidget(new QWidget(this));
    for (const QString& resource : svgResources) addWidget(new SchematicView(resource, this));
}

void SchematicStack::showSchematic(int index) { setCurrentIndex(index >= 0 && index + 1 < count() ? index + 1 : 0); }

}  // namespace tx
