#include "shell/window/status_label.h"

#include <QLabel>

namespace tx {

QLabel* makeStatusLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    return label;
}

}  // namespace tx
