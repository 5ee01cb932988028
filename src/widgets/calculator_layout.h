#pragma once
// Building blocks of a calculator frame's look: an edit's background, Arial text, bold
// description, captioned edits and bold result labels.
#include <QFont>
#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace tx {

// Arial where installed, a close sans-serif otherwise; size in pixels.
QFont frameFont(int pixelSize = 19, bool bold = false);

// The background of an edit (white in the light look) and the frame font.
void styleFrame(QWidget* frame);

// Bold, word-wrapped text across the top of a frame.
QLabel* descriptionLabel(const QString& text, QWidget* parent);

// Caption in column 0, edit (with the given objectName) in column 1 of `row`.
QLineEdit* addLabelledEdit(QGridLayout* grid, int row, const QString& name, const QString& caption, QWidget* parent);

}  // namespace tx
