#include "calculators/kit/form_builder.h"

#include "calculators/kit/declared_units.h"
#include "calculators/kit/named_controls.h"
#include "calculators/kit/schematic_items.h"
#include "widgets/calculator_layout.h"
#include "widgets/group_box_title.h"
#include "widgets/radio_group.h"
#include "widgets/schematic_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace tx::form {
namespace {

// One cell of a row: a widget, a nested layout, or nothing (an empty cell or a stretch).
struct Cell {
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
};
using Cells = std::vector<Cell>;

class Builder {
public:
    explicit Builder(BuiltControls& built) : built_(built) {}

    QLayout* arrange(Arrange arrange, const Items& items, QWidget* owner) {
        if (arrange == Arrange::Grid) return grid(items, -1, owner);
        auto* box = arrange == Arrange::Row ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                            : static_cast<QBoxLayout*>(new QVBoxLayout);
        for (const Item& item : items) addToBox(box, item, owner);
        return box;
    }

private:
    void addToBox(QBoxLayout* box, const Item& item, QWidget* owner) {
        const Cells cells = cellsOf(item, owner);
        const int at = item.firstOnScreen ? 0 : -1;
        if (cells.size() > 1) {  // a captioned control in a column: its cells side by side
            auto* row = new QHBoxLayout;
            for (const Cell& c : cells) c.widget ? row->addWidget(c.widget) : row->addLayout(c.layout);
            box->insertLayout(at, row, item.stretchFactor);
        } else if (cells[0].widget) {
            box->insertWidget(at, cells[0].widget, item.stretchFactor, item.alignment);
        } else if (cells[0].layout) {
            box->insertLayout(at, cells[0].layout, item.stretchFactor);
        } else {
            box->insertStretch(at, std::max(item.stretchFactor, 1));
        }
    }

    QGridLayout* grid(const Items& rows, int stretchColumn, QWidget* owner) {
        auto* layout = new QGridLayout;
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            const Item& item = rows[row];
            if (std::holds_alternative<Space>(item.content)) {
                layout->setRowStretch(row, std::max(item.stretchFactor, 1));
            } else if (const auto* cells = std::get_if<Row>(&item.content)) {
                int column = 0;
                for (const Item& cellItem : cells->items) column = place(layout, row, column, cellItem, owner);
            } else {
                place(layout, row, 0, item, owner);
            }
        }
        if (stretchColumn >= 0) layout->setColumnStretch(stretchColumn, 1);
        return layout;
    }

    // Puts the item's cells from `column` on; returns the next free column.
    int place(QGridLayout* layout, int row, int column, const Item& item, QWidget* owner) {
        const Cells cells = cellsOf(item, owner);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int span = i + 1 == cells.size() ? item.columnSpan : 1;
            if (cells[i].widget) layout->addWidget(cells[i].widget, row, column, 1, span, item.alignment);
            if (cells[i].layout) layout->addLayout(cells[i].layout, row, column, 1, span);
            column += span;
        }
        return column;
    }

    Cells cellsOf(const Item& item, QWidget* owner) {
        Cells cells = std::visit([&](const auto& leaf) { return make(leaf, owner); }, item.content);
        if (item.startsHidden)
            for (const Cell& c : cells)
                if (c.widget) c.widget->setVisible(false);
        return item.captionOnTop ? stacked(cells) : cells;
    }

    // The caption cell above the others, which sit side by side.
    static Cells stacked(const Cells& cells) {
        if (cells.size() < 2) return cells;
        auto* below = new QHBoxLayout;
        for (std::size_t i = 1; i < cells.size(); ++i)
            cells[i].widget ? below->addWidget(cells[i].widget) : below->addLayout(cells[i].layout);
        auto* stack = new QVBoxLayout;
        stack->addWidget(cells[0].widget);
        stack->addLayout(below);
        return {{nullptr, stack}};
    }

    // Records the control under its name and the item's widgets for showing and hiding.
    void record(const QString& name, QWidget* control, const Cells& cells) {
        if (name.isEmpty()) return;
        if (built_.byName.contains(name)) throw std::logic_error("two controls named " + name.toStdString());
        control->setObjectName(name);
        built_.byName.insert(name, control);
        auto& widgets = built_.itemWidgets[name];
        for (const Cell& c : cells)
            if (c.widget) widgets.push_back(c.widget);
    }

    Cells named(const QString& name, QWidget* control) {
        const Cells cells{{control}};
        record(name, control, cells);
        return cells;
    }

    Cells make(const Text& t, QWidget* owner) {
        QLabel* label = t.look == Text::Description ? descriptionLabel(t.text, owner) : new QLabel(t.text, owner);
        if (t.look == Text::Bold) label->setFont(frameFont(19, true));
        if (t.look == Text::Wrapped) label->setWordWrap(true);
        if (t.look == Text::Boxed) label->setFrameShape(QFrame::Box);
        return named(t.name, label);
    }

    Cells make(const Picture& p, QWidget* owner) {
        auto* picture = new SchematicView(p.resource, owner);
        if (p.minimumSize.isValid()) picture->setMinimumSize(p.minimumSize);
        return named(p.name, picture);
    }

    Cells make(const Input& in, QWidget* owner) {
        Cells cells;
        auto* edit = new QLineEdit(owner);
        edit->setReadOnly(in.readOnly);
        if (!in.caption.isEmpty() || !in.captionName.isEmpty()) {
            auto* caption = new QLabel(in.caption, owner);
            caption->setObjectName(in.captionName);
            caption->setBuddy(edit);
            cells.push_back({caption});
        }
        cells.push_back({edit});
        QComboBox* unitBox = nullptr;
        if (!in.unitChoices.empty()) {
            QStringList texts;
            for (const UnitItem& u : in.unitChoices) texts << u.text;
            unitBox = namedComboBox(in.unitBox, texts, -1, owner);
            cells.push_back({unitBox});
        } else if (!in.unit.isEmpty()) {
            cells.push_back({new QLabel(in.unit, owner)});
        }
        record(in.name, edit, cells);
        if (unitBox) record(in.unitBox, unitBox, {{unitBox}});
        setUpUnitBox(in, edit, unitBox);
        if (unitBox) built_.unitChoices.insert(in.unitBox, {in.unitBox, *in.held, in.unitChoices});
        built_.inputs.push_back(&in);
        return cells;
    }

    Cells make(const Result& r, QWidget* owner) {
        auto* caption = new QLabel(r.caption, owner);
        if (r.boldCaption) caption->setFont(frameFont(19, true));
        auto* value = new QLabel(r.initial, owner);
        QFont font = frameFont(19, true);
        if (!r.fontFamily.isEmpty()) font.setFamily(r.fontFamily);
        value->setFont(font);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Cells cells{{caption}, {value}};
        if (!r.unit.isEmpty()) cells.push_back({new QLabel(r.unit, owner)});
        record(r.name, value, cells);
        built_.results.push_back(&r);
        return cells;
    }

    Cells make(const Radio& r, QWidget* owner) {
        if (r.held) built_.unitChoices.insert(r.name, unitChoiceOf(r));
        built_.radios.push_back(&r);
        return named(r.name, radioGroup(r.name, r.title, r.items, r.selected, owner, r.columns));
    }

    Cells make(const Combo& c, QWidget* owner) {
        Cells cells;
        if (!c.caption.isEmpty()) {
            auto* caption = new QLabel(c.caption, owner);
            caption->setObjectName(c.captionName);
            cells.push_back({caption});
        }
        if (c.held) built_.unitChoices.insert(c.name, unitChoiceOf(c));
        QComboBox* combo = namedComboBox(c.name, c.items, c.selected, owner);
        cells.push_back({combo});
        record(c.name, combo, cells);
        return cells;
    }

    Cells make(const Button& b, QWidget* owner) { return named(b.name, new QPushButton(b.caption, owner)); }

    Cells make(const Check& c, QWidget* owner) {
        auto* check = new QCheckBox(c.caption, owner);
        check->setChecked(c.checked);
        return named(c.name, check);
    }

    Cells make(const Slider& s, QWidget* owner) {
        QAbstractSlider* slider = s.scrollBar ? static_cast<QAbstractSlider*>(new QScrollBar(Qt::Vertical, owner))
                                              : new QSlider(Qt::Horizontal, owner);
        slider->setRange(s.minimum, s.maximum);
        slider->setValue(s.value);
        return named(s.name, slider);
    }

    Cells make(const Custom& c, QWidget* owner) { return named(c.name, c.make(owner)); }

    Cells make(const Schematic& s, QWidget* owner) {
        const auto recordControl = [this](const QString& name, QWidget* control, const std::vector<QWidget*>& widgets) {
            Cells cells;
            for (QWidget* w : widgets) cells.push_back({w});
            record(name, control, cells);
        };
        return named(s.name, makeSchematic(s, owner, recordControl, built_.inputs));
    }

    Cells make(const Schematics& s, QWidget* owner) { return named(s.name, makeSchematics(s, owner)); }

    Cells make(const Chart& c, QWidget* owner) { return named(c.name, makeChart(c, owner)); }
    Cells make(const Table& t, QWidget* owner) { return named(t.name, makeTable(t, owner)); }

    Cells make(const Space&, QWidget*) { return {Cell{}}; }

    Cells make(const Column& c, QWidget* owner) { return {{nullptr, arrange(Arrange::Column, c.items, owner)}}; }

    Cells make(const Row& r, QWidget* owner) { return {{nullptr, arrange(Arrange::Row, r.items, owner)}}; }

    Cells make(const Grid& g, QWidget* owner) { return {{nullptr, grid(g.rows, g.stretchColumn, owner)}}; }

    Cells make(const Group& g, QWidget* owner) {
        auto* box = new QGroupBox(g.title, owner);
        box->setLayout(arrange(g.arrange, g.items, box));
        keepRowsBelowTitle(box);
        return named(g.name, box);
    }

    Cells make(const Tabs& t, QWidget* owner) {
        auto* tabs = new QTabWidget(owner);
        for (const Page& p : t.pages) {
            auto* page = new QWidget(tabs);
            page->setLayout(arrange(p.arrange, p.items, page));
            record(p.name, page, {{page}});
            tabs->addTab(page, p.title);
        }
        return named(t.name, tabs);
    }

    BuiltControls& built_;
};

}  // namespace

void buildItems(QWidget* owner, Arrange arrange, const Items& items, BuiltControls& built) {
    checkDeclaredUnits(items);  // before any widget or layout exists
    owner->setLayout(Builder(built).arrange(arrange, items, owner));
}

}  // namespace tx::form
