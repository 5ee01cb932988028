#include "widgets/calculator_layout.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace tx {

QFont frameFont(int pixelSize, bool bold) {
    // Asked once: the font database's answer goes through fontconfig, a few hundred
    // microseconds a time, and frames ask for every caption.
    static const QString family = QFontDatabase::hasFamily("Arial") ? "Arial" : "Liberation Sans";
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void styleFrame(QWidget* frame) {
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));  // white in the light look
    frame->setPalette(palette);
    frame->setFont(frameFont());
}

QLabel* descriptionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(frameFont(19, true));
    return label;
}

QLineEdit* addLabelledEdit(QGridLayout* grid, int row, const QString& name, const QString& caption, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

}  // namespace tx
