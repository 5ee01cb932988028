#include "calculators/kit/placeholder_frame.h"

#include "widgets/calculator_layout.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tx {

PlaceholderFrame::PlaceholderFrame(const QString& listText, QWidget* parent) : QWidget(parent) {
    setObjectName("PlaceholderFrame");
    styleFrame(this);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel("\"" + listText + "\" is coming in a later release.", this);
    label->setObjectName("lblPlaceholder");
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

}  // namespace tx
