#pragma once
// A calculator form written as plain data: the controls with their objectNames, captions,
// messages and starting values, arranged in columns, rows, grids, group boxes and tabs.
// CalculatorForm builds the frame from it.
#include "calculators/kit/form_table.h"
#include "calculators/kit/number_check.h"
#include "core/units/units.h"

#include <QColor>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class QWidget;

namespace tx::form {

struct Item;
using Items = std::vector<Item>;

// How a group box, tab page or the whole form arranges its items.
enum class Arrange {
    Column,  // top to bottom
    Row,     // left to right
    Grid,    // each item is one grid row (see Grid)
};

// A static text. `name` may stay empty for texts no handler touches.
struct Text {
    enum Look {
        Plain,
        Bold,
        Wrapped,      // plain, word-wrapped
        Description,  // bold, word-wrapped: the text across the top of a frame
        Boxed,        // plain inside a thin box (a read-only value)
    };
    Text(QString name, QString text, Look look = Plain) : name(std::move(name)), text(std::move(text)), look(look) {}
    QString name;
    QString text;
    Look look;
};

// A schematic or drawing from an SVG resource, scaled to fit.
struct Picture {
    Picture(QString resource, QString name = {}, QSize minimumSize = {})
        : resource(std::move(resource)), name(std::move(name)), minimumSize(minimumSize) {}
    QString resource;  // ":/schematics/lm317.svg"
    QString name;
    QSize minimumSize;
};

// One unit an input's unit box offers: the symbol of its quantity's unit (units.h) and the
// text the box shows for it ("Feet" for "ft"); a lone symbol shows itself.
struct UnitItem {
    UnitItem(const char* symbol) : symbol(QString::fromUtf8(symbol)), text(this->symbol) {}
    UnitItem(QString text, QString symbol) : symbol(std::move(symbol)), text(std::move(text)) {}
    QString symbol;
    QString text;
};

// A number edit: caption, edit, unit text. `badNumber` is the message of its inline check
// (empty: the edit is not read as a number, e.g. one that only shows results).
struct Input {
    Input(QString name, QString caption, QString unit = {}, QString badNumber = {},
          BadNumber onBad = BadNumber::FocusEdit)
        : name(std::move(name)),
          caption(std::move(caption)),
          unit(std::move(unit)),
          badNumber(std::move(badNumber)),
          onBad(onBad) {}
    // Names the caption label, for a caption a handler changes.
    Input captionNamed(QString labelName) && {
        captionName = std::move(labelName);
        return std::move(*this);
    }
    // An edit that only shows results.
    Input readOnlyEdit() && {
        readOnly = true;
        return std::move(*this);
    }
    // An edit the frame writes a computed value into (the user may change it too): a report
    // lists it with the results.
    Input showsResult() && {
        result = true;
        return std::move(*this);
    }
    // The quantity the edit holds and the unit its text is written in (a symbol of the
    // quantity's table): readSi() converts from it, the report prints it. What is drawn stays
    // as declared (a unit text only where `unit` gives one).
    Input quantity(Quantity q, QString unitSymbol) && {
        held = q;
        declaredUnit = std::move(unitSymbol);
        return std::move(*this);
    }
    // A unit box in the place of the unit text, starting at `start` (a symbol of `units`),
    // named `boxName` (empty: "<name>_unit"). The box is one of the frame's inputs; when the
    // user picks another unit, a number in the edit is converted to it (14.2 MHz: 14200 kHz),
    // and nothing is computed.
    Input unitChoice(Quantity q, std::vector<UnitItem> units, QString start, QString boxName = {}) && {
        held = q;
        declaredUnit = std::move(start);
        unitChoices = std::move(units);
        unitBox = boxName.isEmpty() ? name + "_unit" : std::move(boxName);
        return std::move(*this);
    }
    // The text is in the unit a unit choice elsewhere on the form shows now (a combo box or
    // radio group declaring its items as units): readSi() converts from it, the report prints
    // the chosen item. Picking another unit converts nothing.
    Input inUnitOf(Quantity q, QString choice) && {
        held = q;
        unitFrom = std::move(choice);
        return std::move(*this);
    }
    QString name;
    QString caption;
    QString unit;
    QString badNumber;
    BadNumber onBad;
    QString captionName;
    bool readOnly = false;
    bool result = false;
    std::optional<Quantity> held;
    QString declaredUnit;  // with unit choices: the one the box starts at
    std::vector<UnitItem> unitChoices;
    QString unitBox;   // the unit box's objectName, when there are unit choices
    QString unitFrom;  // of inUnitOf()
};

// An input whose bad number is named by its caption: "The value entered for <caption> is not a
// numerical value. Try again".
inline Input captionedInput(QString name, QString caption, QString unit = {}) {
    QString message = valueEnteredMessage(caption);
    return Input(std::move(name), std::move(caption), std::move(unit), std::move(message));
}

// A result: caption, the bold value label (selectable) and a unit text.
struct Result {
    Result(QString name, QString caption, QString initial = {}, QString unit = {}, bool boldCaption = false,
           QString fontFamily = {})
        : name(std::move(name)),
          caption(std::move(caption)),
          initial(std::move(initial)),
          unit(std::move(unit)),
          boldCaption(boldCaption),
          fontFamily(std::move(fontFamily)) {}
    // The quantity the value holds and its unit, for the report and showSi(); what is drawn
    // stays as declared.
    Result quantity(Quantity q, QString unitSymbol) && {
        held = q;
        declaredUnit = std::move(unitSymbol);
        return std::move(*this);
    }
    // showSi() prints the value in `unitSymbol` with the printf-style pattern ("%.2f"); the
    // unit text is the symbol unless the result names its own.
    Result shows(Quantity q, QString unitSymbol, std::string pattern) && {
        if (unit.isEmpty()) unit = unitSymbol;
        showPattern = std::move(pattern);
        return std::move(*this).quantity(q, std::move(unitSymbol));
    }
    // The value's text ends with its unit as the frame prints it ("12.50 ohms"): declared, and
    // the report adds no other.
    Result carries(Quantity q, QString unitSymbol) && {
        unitInValue = true;
        return std::move(*this).quantity(q, std::move(unitSymbol));
    }
    // The value is in the unit the named unit choice (a combo box or radio group declaring
    // its items as units) shows now; the report prints that item's text.
    Result inUnitOf(Quantity q, QString choice) && {
        held = q;
        unitFrom = std::move(choice);
        return std::move(*this);
    }
    // showSi() prints the value with the SI prefix that suits it and the unit ("196.9 pF").
    Result showsSi(Quantity q, int significantDigits = 4) && {
        held = q;
        siDigits = significantDigits;
        return std::move(*this);
    }
    QString name;
    QString caption;
    QString initial;
    QString unit;
    bool boldCaption;
    QString fontFamily;  // of the value; empty: the frame's font
    std::optional<Quantity> held;
    QString declaredUnit;      // empty with showsSi(): the value carries its unit
    std::string showPattern;   // of shows()
    int siDigits = 0;          // of showsSi(); 0: none
    bool unitInValue = false;  // of carries()
    QString unitFrom;          // of inUnitOf()
};

// What a preset group's "Other" item does beside showing its edit.
enum class OtherEdit {
    TakesFocus,  // puts the focus into the edit
    ShowsValue,  // writes the value in force into the edit
};

// A radio group: a group box of radio buttons whose ids are the item indexes.
struct Radio {
    Radio(QString name, QString title, QStringList items, int selected = -1, int columns = 1)
        : name(std::move(name)),
          title(std::move(title)),
          items(std::move(items)),
          selected(selected),
          columns(columns) {}
    // Each button is a unit of the quantity: `symbols` (of its table, units.h) in the order of
    // the items. CalculatorForm::unitAt() gives the unit of a button.
    Radio unitsOf(Quantity q, QStringList symbols) && {
        held = q;
        unitSymbols = std::move(symbols);
        return std::move(*this);
    }
    // A group of presets: item i sets the frame's value to values[i] (CalculatorForm::onPresets
    // binds the group to that value).
    Radio presets(std::vector<double> values) && {
        presetValues = std::move(values);
        return std::move(*this);
    }
    // Adds the item "Other" after the presets: it shows the edit (declared where it sits, hidden
    // at start) and hides it again for a preset; leaving the edit sets the value it reads.
    Radio otherEdit(QString edit, OtherEdit does) && {
        items << "Other";
        other = std::move(edit);
        otherDoes = does;
        return std::move(*this);
    }
    QString name;
    QString title;
    QStringList items;
    int selected;  // -1: none
    int columns;   // the buttons fill the columns top to bottom
    std::optional<Quantity> held;
    QStringList unitSymbols;
    std::vector<double> presetValues;
    QString other;  // the edit of "Other"; empty: no such item
    OtherEdit otherDoes = OtherEdit::TakesFocus;
};

// A pick-only combo box, with a caption label before it when `caption` is not empty.
struct Combo {
    Combo(QString name, QStringList items, int selected = -1, QString caption = {})
        : name(std::move(name)), items(std::move(items)), selected(selected), caption(std::move(caption)) {}
    // Each item is a unit of the quantity, as Radio::unitsOf() declares.
    Combo unitsOf(Quantity q, QStringList symbols) && {
        held = q;
        unitSymbols = std::move(symbols);
        return std::move(*this);
    }
    // Names the caption label.
    Combo captionNamed(QString labelName) && {
        captionName = std::move(labelName);
        return std::move(*this);
    }
    QString name;
    QStringList items;
    int selected;  // -1: none
    QString caption;
    std::optional<Quantity> held;
    QStringList unitSymbols;
    QString captionName;
};

struct Button {
    Button(QString name, QString caption) : name(std::move(name)), caption(std::move(caption)) {}
    // The button Return presses in the inputs of its group (or page, or form).
    Button byDefault() && {
        isDefault = true;
        return std::move(*this);
    }
    QString name;
    QString caption;
    bool isDefault = false;
};

struct Check {
    Check(QString name, QString caption, bool checked = false)
        : name(std::move(name)), caption(std::move(caption)), checked(checked) {}
    QString name;
    QString caption;
    bool checked;
};

// A horizontal track bar.
struct Slider {
    Slider(QString name, int minimum, int maximum, int value)
        : name(std::move(name)), minimum(minimum), maximum(maximum), value(value) {}
    // A vertical scroll bar instead (a map's zoom beside the map).
    Slider verticalScrollBar() && {
        scrollBar = true;
        return std::move(*this);
    }
    QString name;
    int minimum, maximum, value;
    bool scrollBar = false;
};

// Any other control (chart, memo, rich edit, ...): made by the callback, then named.
struct Custom {
    Custom(QString name, std::function<QWidget*(QWidget* parent)> make)
        : name(std::move(name)), make(std::move(make)) {}
    QString name;
    std::function<QWidget*(QWidget* parent)> make;
};

// How a control lies over a schematic: its top centre at a point of the drawing (in the
// drawing's own coordinates), so that it stays beside its part as the picture scales. A text
// takes the font, colour and alignment given here; an edit its width, with its caption above
// it (in the font given here) when `captionAbove`, else no caption drawn (its caption still
// names it in the report and to assistive tools).
struct Overlay {
    QPointF at;
    int width = 0;            // an edit's width, a text's least width (0: as its content needs)
    QString fontFamily = {};  // empty: the frame's
    int fontPixels = 0;       // 0: the frame's
    bool bold = false;
    QColor colour = {};                         // of a text; invalid: the palette's
    Qt::Alignment alignment = Qt::AlignCenter;  // of a text in its width
    bool captionAbove = false;
};

// A schematic from an SVG resource with controls (edits, texts) laid over it, each at its
// overlay (`controls` and `overlays` run in step; add them with place()). The controls keep
// their order for Tab, the report and replay.
struct Schematic {
    Schematic(QString name, QString resource, int height = 0)
        : name(std::move(name)), resource(std::move(resource)), height(height) {}
    Schematic place(Overlay overlay, Item control) &&;
    QString name;
    QString resource;  // ":/schematics/bandpass.svg"
    int height;        // fixed height of the view (0: as the layout gives)
    Items controls;
    std::vector<Overlay> overlays;
};

// One of several schematics, or none (-1), as the frame switches them
// (SchematicStack::showSchematic): the views of the resources above an empty page.
struct Schematics {
    QString name;
    QStringList resources;
    int minimumHeight = 0;
};

// A response chart: the passive filters' (loss in dB and SWR against 1 to 30 MHz, ResponseChart)
// or the active filters' (gain and phase against a logarithmic frequency, ActiveResponseChart).
struct Chart {
    enum Kind { Ladder, Active };
    QString name;
    Kind kind = Ladder;
    double frequencyIncrement = 10;  // a ladder chart's MHz between the bottom axis's ticks
    double swrMaximum = 11;          // the top of a ladder chart's right axis
};

// A multi-line text the frame writes (a memo; with rich(), a rich edit): made as a custom
// control, so the report and the accessible names read it by its class.
struct Memo {
    explicit Memo(QString name) : name(std::move(name)) {}
    Memo rich() && {
        return std::move(*this).with([](Memo& m) { m.isRich = true; });
    }
    Memo readOnly() && {
        return std::move(*this).with([](Memo& m) { m.isReadOnly = true; });
    }
    Memo noWrap() && {
        return std::move(*this).with([](Memo& m) { m.wraps = false; });
    }
    Memo noFrame() && {
        return std::move(*this).with([](Memo& m) { m.framed = false; });
    }
    Memo scrollBarAlwaysOn() && {
        return std::move(*this).with([](Memo& m) { m.alwaysScrolls = true; });
    }
    // Tab moves on to the next control rather than typing a tab (a memo that shows results).
    Memo tabMovesOn() && {
        return std::move(*this).with([](Memo& m) { m.tabChangesFocus = true; });
    }
    // A monospace family ("Courier New") at a pixel size; without it, the frame's font.
    Memo font(QString family, int pixelSize) && {
        return std::move(*this).with([&](Memo& m) {
            m.fontFamily = std::move(family);
            m.fontPixels = pixelSize;
        });
    }
    Memo startingText(QString text) && {
        return std::move(*this).with([&](Memo& m) { m.text = std::move(text); });
    }
    operator Custom() const;  // built in memo_items.cpp

    QString name;
    QString text;
    QString fontFamily;
    int fontPixels = 0;
    bool isRich = false, isReadOnly = false, wraps = true, framed = true, alwaysScrolls = false;
    bool tabChangesFocus = false;

private:
    template <typename Change>
    Memo with(Change change) && {
        change(*this);
        return std::move(*this);
    }
};

// A radio button on its own (not in a radio group); its siblings in the same parent widget
// exclude each other. Made as a custom control: the Calculator reads it by its class.
struct RadioButton {
    RadioButton(QString name, QString caption, bool checked = false)
        : name(std::move(name)), caption(std::move(caption)), checked(checked) {}
    operator Custom() const;  // built in memo_items.cpp
    QString name;
    QString caption;
    bool checked;
};

// An empty cell of a grid row; in a column or row, stretchable space.
struct Space {};

struct Column {
    Items items;
};

// Left to right; inside a Grid, one grid row whose items fill consecutive columns.
struct Row {
    Items items;
};

// Each item is a row. An Input takes the cells caption | edit | unit, a Result caption |
// value | unit, a captioned Combo caption | combo, a Row one cell per item (a Space item:
// an empty cell), anything else one cell; a Space row stretches.
struct Grid {
    Grid(Items rows, int stretchColumn = -1) : rows(std::move(rows)), stretchColumn(stretchColumn) {}
    // A table: the first row holds the column headings, each further row a caption and the
    // values under those headings (a report prints each value with its column's heading).
    Grid table() && {
        isTable = true;
        return std::move(*this);
    }
    Items rows;
    int stretchColumn;  // a column that takes the spare width (-1: none)
    bool isTable = false;
};

struct Group {
    QString name;
    QString title;
    Arrange arrange;
    Items items;
};

struct Page {
    QString title;
    QString name;  // of the page widget
    Arrange arrange;
    Items items;
};

struct Tabs {
    QString name;
    std::vector<Page> pages;
};

using Content = std::variant<Text, Picture, Input, Result, Radio, Combo, Button, Check, Slider, Custom, Space, Column,
                             Row, Grid, Group, Tabs, Schematic, Schematics, Chart, Table>;

// One item and how it sits in its column or row.
struct Item {
    template <typename Leaf>
    requires std::is_constructible_v<Content, Leaf> Item(Leaf leaf) : content(std::move(leaf)) {}

    Item stretch(int factor) && {
        return std::move(*this).with([=](Item& i) { i.stretchFactor = factor; });
    }
    Item align(Qt::Alignment a) && {
        return std::move(*this).with([=](Item& i) { i.alignment = a; });
    }
    Item span(int columns) && {
        return std::move(*this).with([=](Item& i) { i.columnSpan = columns; });
    }
    Item hidden() && {
        return std::move(*this).with([](Item& i) { i.startsHidden = true; });
    }
    // Drawn above the items before it in its column (or left of them in a row), while it
    // keeps its place in the description's order (Tab, report).
    Item drawnFirst() && {
        return std::move(*this).with([](Item& i) { i.firstOnScreen = true; });
    }
    // A captioned input, result or combo box with its caption above it, the rest below: one
    // cell of a row or grid.
    Item captionAbove() && {
        return std::move(*this).with([](Item& i) { i.captionOnTop = true; });
    }

    Content content;
    int stretchFactor = 0;
    Qt::Alignment alignment;
    int columnSpan = 1;         // in a grid row
    bool startsHidden = false;  // every widget of the item starts hidden
    bool firstOnScreen = false;
    bool captionOnTop = false;

private:
    template <typename Change>
    Item with(Change change) && {
        change(*this);
        return std::move(*this);
    }
};

inline Schematic Schematic::place(Overlay overlay, Item control) && {
    overlays.push_back(std::move(overlay));
    controls.push_back(std::move(control));
    return std::move(*this);
}

// A control with no caption of its own (a text before it in its row captions it).
inline bool uncaptioned(const Item& item) {
    const Content& c = item.content;
    if (const auto* in = std::get_if<Input>(&c)) return in->caption.isEmpty() && in->captionName.isEmpty();
    if (const auto* combo = std::get_if<Combo>(&c)) return combo->caption.isEmpty();
    return std::holds_alternative<Slider>(c);
}

// The items a column, row, grid or schematic lays out; none for anything else.
inline const Items* laidOut(const Content& c) {
    if (const auto* column = std::get_if<Column>(&c)) return &column->items;
    if (const auto* row = std::get_if<Row>(&c)) return &row->items;
    if (const auto* grid = std::get_if<Grid>(&c)) return &grid->rows;
    if (const auto* schematic = std::get_if<Schematic>(&c)) return &schematic->controls;
    return nullptr;
}

// Visits every control the items name, into columns, rows, grids, schematics, group boxes and
// tab pages (those containers themselves are not visited).
template <typename Visit>
void forEachLeaf(const Items& items, const Visit& visit) {
    for (const Item& item : items) {
        const Content& c = item.content;
        if (const Items* inner = laidOut(c))
            forEachLeaf(*inner, visit);
        else if (const auto* group = std::get_if<Group>(&c))
            forEachLeaf(group->items, visit);
        else if (const auto* tabs = std::get_if<Tabs>(&c))
            for (const Page& p : tabs->pages) forEachLeaf(p.items, visit);
        else
            visit(c);
    }
}

// The whole form: the frame's objectName and its items.
struct Description {
    QString objectName;
    Arrange arrange = Arrange::Column;
    Items items;
    int fontPixels = 0;  // the size of the frame's font (0: the frames' usual size)
    int spacing = -1;    // between the items of a form drawn edge to edge (-1: the style's spacing and margins)
};

}  // namespace tx::form
