#include "calculators/kit/schematic_items.h"

#include "widgets/active_response_chart.h"
#include "widgets/annotated_schematic.h"
#include "widgets/colour_contrast.h"
#include "widgets/response_chart.h"
#include "widgets/schematic_stack.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <stdexcept>

namespace tx::form {
namespace {

// The overlay's font, or the frame's where it names none.
void applyFont(QWidget* w, const Overlay& overlay) {
    if (overlay.fontFamily.isEmpty() && overlay.fontPixels == 0 && !overlay.bold) return;
    QFont font = overlay.fontFamily.isEmpty() ? w->font() : QFont(overlay.fontFamily);
    if (overlay.fontPixels > 0) font.setPixelSize(overlay.fontPixels);
    font.setBold(overlay.bold);
    w->setFont(font);
}

QWidget* overlayText(const Text& text, const Overlay& overlay, QWidget* owner, const RecordControl& record) {
    auto* label = new QLabel(text.text, owner);
    applyFont(label, overlay);
    if (overlay.colour.isValid()) setTextColour(label, overlay.colour);
    label->setMinimumWidth(overlay.width);
    label->setAlignment(overlay.alignment);
    record(text.name, label, {label});
    return label;
}

// The edit, alone or with its caption above it in a small container.
QWidget* overlayEdit(const Input& in, const Overlay& overlay, QWidget* owner, const RecordControl& record) {
    QWidget* placed = nullptr;
    auto* edit = new QLineEdit(owner);
    edit->setReadOnly(in.readOnly);
    if (overlay.width > 0) edit->setFixedWidth(overlay.width);
    if (overlay.captionAbove) {
        placed = new QWidget(owner);
        edit->setParent(placed);
        auto* layout = new QVBoxLayout(placed);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* caption = new QLabel(in.caption, placed);
        caption->setObjectName(in.captionName);
        applyFont(caption, overlay);
        caption->setBuddy(edit);
        layout->addWidget(caption);
        layout->addWidget(edit);
        placed->adjustSize();
    } else {
        placed = edit;
    }
    record(in.name, edit, {placed});
    return placed;
}

}  // namespace

QWidget* makeSchematic(const Schematic& schematic, QWidget* owner, const RecordControl& record,
                       std::vector<const Input*>& inputs) {
    auto* view = new AnnotatedSchematic(schematic.resource, owner);
    if (schematic.height > 0) view->setFixedHeight(schematic.height);
    for (std::size_t i = 0; i < schematic.controls.size(); ++i) {
        const Content& c = schematic.controls[i].content;
        const Overlay& overlay = schematic.overlays.at(i);
        if (const auto* text = std::get_if<Text>(&c)) {
            view->place(overlayText(*text, overlay, view, record), overlay.at);
        } else if (const auto* in = std::get_if<Input>(&c)) {
            view->place(overlayEdit(*in, overlay, view, record), overlay.at);
            inputs.push_back(in);
        } else {
            throw std::logic_error("a schematic holds edits and texts only: " + schematic.name.toStdString());
        }
    }
    return view;
}

QWidget* makeSchematics(const Schematics& schematics, QWidget* owner) {
    auto* stack = new SchematicStack(schematics.resources, owner);
    stack->setMinimumHeight(schematics.minimumHeight);
    return stack;
}

QWidget* makeChart(const Chart& chart, QWidget* owner) {
    if (chart.kind == Chart::Active) return new ActiveResponseChart(owner);
    return new ResponseChart({chart.frequencyIncrement, chart.swrMaximum}, owner);
}

}  // namespace tx::form
