#pragma once
// Stands in the panel for a calculator that is not built yet and names it.
#include <QWidget>

namespace tx {

class PlaceholderFrame final : public QWidget {
    Q_OBJECT
public:
    PlaceholderFrame(const QString& listText, QWidget* parent);
};

}  // namespace tx
