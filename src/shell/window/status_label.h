#pragma once
// A text of the main window's status bar: a sunken panel showing plain text, since the solar
// summary is the bulletin server's text and must never be read as markup.
#include <QString>

class QLabel;
class QWidget;

namespace tx {

QLabel* makeStatusLabel(const QString& name, const QString& caption, QWidget* parent);

}  // namespace tx
