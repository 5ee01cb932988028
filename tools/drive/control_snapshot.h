#pragma once
// Describes the named controls under a widget as JSON: class, text, visibility, state.
#include <QJsonObject>

class QWidget;

namespace tx {

QJsonObject snapshotControls(QWidget* root);

}  // namespace tx
