/*
 * Walks a form description beside the live frame, finds each described control by name, and
 * derives a report, saved inputs, result texts and captions, the Tab order and the Return key
 * targets. The description supplies order, grouping and declared captions; the frame supplies the
 * current values. Small visitor classes do the recursive walks, and the Calculator methods start
 * them at the description's top items. Values saved by inputs() go back through replay() in the
 * same order, because a unit box has to come before its edit. Without a frame the reading methods
 * return empty collections, and report() just its title.
 */
#include "calculators/kit/calculator.h"

#include "calculators/kit/accessible_names.h"
#include "calculators/kit/declared_units.h"
#include "calculators/kit/label_text.h"
#include "calculators/kit/user_actions.h"
#include "widgets/radio_group.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace tx {
namespace {

using namespace form;

// Ampersands are dropped wherever they stand and the ends are trimmed: "&Metric " becomes
// "Metric".
QString withoutAccelerator(QString caption) { return caption.remove('&').trimmed(); }

// Shown on the frame, or on a tab page that is not the current one.
bool shownIn(const QWidget* frame, const QWidget* w) {
    // Climbs from the widget and stops at the frame, so it doesn't matter whether the frame itself
    // is on screen. A stacked widget hides its pages that are not current; that hiding is
    // forgiven, any other hidden ancestor is not. A null widget would pass, so callers test for
    // null first.
    for (const QWidget* p = w; p && p != frame; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

// The policy is a set of bits: StrongFocus includes the TabFocus bit and passes, ClickFocus alone
// does not.
bool takesTabFocus(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// An index past the end gives null, so a caller may ask for the item after the last one.
const Text* unnamedText(const Items& items, std::size_t i) {
    if (i >= items.size()) return nullptr;
    const auto* text = std::get_if<Text>(&items[i].content);
    return text && text->name.isEmpty() ? text : nullptr;
}

// Reads the report from the controls the description names. Within a row, the unnamed texts
// before a control caption it, and an unnamed text after a value label (or a caption-less
// combo box after an edit) is its unit.
class ReportReader {
public:
    // `captions`, when given, gets each reported result's caption by its objectName.
    ReportReader(const QWidget* frame, CalculatorReport& report, QHash<QString, QString>* captions = nullptr)
        : frame_(frame), report_(report), captions_(captions) {}

    // Gathers caption texts in `pending` until a control comes, then hands them to the read
    // overload for its type. In a row of "Weight", an edit and "kg", the edit is read with caption
    // "Weight" and takes "kg" as its unit. `context` is the title of the enclosing group or page,
    // used when no caption is pending.
    void items(const Items& items, bool row, const QString& context) {
        QString pending;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Content& content = items[i].content;
            if (const std::optional<QString> caption = captionText(items, i, row)) {
                // Neighbouring captions join with a space: "Body" and "weight" give "Body weight".
                // An empty one is skipped without disturbing what is pending.
                if (!caption->isEmpty()) pending = pending.isEmpty() ? *caption : pending + ' ' + *caption;
                continue;
            }
            const QString caption = pending.isEmpty() ? context : pending;
            // Cleared even if the control turns out hidden and reports nothing, else its caption
            // would slip on to the next control.
            pending.clear();
            // The index goes by reference: a read that uses the following item as its unit
            // advances it, so that item is not taken for the next caption.
            std::visit([&](const auto& leaf) { read(leaf, items, i, row, caption, context); }, content);
        }
    }

private:
    // In a row, the text of an unnamed text, or of a named one just before a control with no
    // caption of its own (a caption a handler changes); nothing for any other item.
    std::optional<QString> captionText(const Items& items, std::size_t i, bool row) const {
        // Outside a row no text counts as a caption, so an unnamed one goes on to read(), which
        // finds no label and reports nothing.
        const auto* text = row ? std::get_if<Text>(&items[i].content) : nullptr;
        if (!text) return std::nullopt;
        if (text->name.isEmpty()) return text->text.trimmed();
        if (i + 1 < items.size() && uncaptioned(items[i + 1])) {
            const QLabel* label = shown<QLabel>(text->name);
            // A hidden label still counts as a caption, an empty one; returning nothing instead
            // would send it to read() as a possible result.
            return label ? shownText(label) : QString();
        }
        return std::nullopt;
    }

    // The text of the item a combo box or radio group shows as chosen.
    QString chosenText(const QString& choice) const {
        // Looked up without the visibility test, so a hidden choice still decides the unit. The
        // result is empty when no such control exists or no button is checked.
        QWidget* w = frame_->findChild<QWidget*>(choice);
        if (const auto* box = qobject_cast<const QComboBox*>(w)) return box->currentText();
        if (auto* group = qobject_cast<QGroupBox*>(w))
            if (QAbstractButton* checked = buttonsOf(group)->checkedButton())
                return withoutAccelerator(checked->text());
        return {};
    }

    template <typename W = QWidget>
    W* shown(const QString& name) const {
        // findChild with a null name matches the first child of the type, so an unnamed item has
        // to stop here.
        if (name.isEmpty()) return nullptr;
        auto* w = frame_->findChild<W*>(name);
        return w && shownIn(frame_, w) ? w : nullptr;
    }

    static void add(std::vector<ReportLine>& lines, const QString& caption, const QString& value,
                    const QString& unit = {}) {
        // A blank value leaves no line, so a result that has not been worked out yet doesn't show
        // up as a bare caption.
        if (!value.trimmed().isEmpty()) lines.push_back({caption, value, unit});
    }

    void read(const Text& t, const Items& row, std::size_t& i, bool isRow, const QString& caption, const QString&) {
        const QLabel* label = shown<QLabel>(t.name);
        if (!label) return;
        // Running text goes to the report's texts instead of becoming a result line with a unit.
        if (t.look == Text::Wrapped || t.look == Text::Description) {
            if (!shownText(label).isEmpty()) report_.texts.push_back({caption, shownText(label)});
            captioned(t.name, caption);
            return;
        }
        QString unit;
        // A following text that ends in a colon is the next control's caption, not a unit: after a
        // value label "mmol/l" is taken and skipped, while "Age:" is left for the next round of
        // items().
        if (const Text* next = isRow ? unnamedText(row, i + 1) : nullptr; next && !next->text.trimmed().endsWith(':')) {
            unit = next->text.trimmed();
            ++i;
        }
        add(report_.results, caption, shownText(label), unit);
        captioned(t.name, caption);
    }

    // Finds the unit by the first source that applies: the edit's own unit box, the control named
    // in unitFrom, a caption-less combo box beside it, then a text beside it. The last two are
    // tried only when the description gives no fixed unit.
    void read(const Input& in, const Items& row, std::size_t& i, bool isRow, const QString& caption, const QString&) {
        const QLineEdit* edit = shown<QLineEdit>(in.name);
        if (!edit) return;
        QString title = in.caption.trimmed();
        // A visible caption label wins over the declared caption, since its text can change while
        // the form is in use.
        if (const QLabel* named = shown<QLabel>(in.captionName)) title = shownText(named);
        QString unit = in.unit;
        const Content* next = isRow && i + 1 < row.size() ? &row[i + 1].content : nullptr;
        const auto* unitBox = next ? std::get_if<Combo>(next) : nullptr;
        const auto* unitText = next ? std::get_if<Text>(next) : nullptr;
        if (!in.unitChoices.empty()) {
            if (const auto* box = shown<QComboBox>(in.unitBox)) unit = box->currentText();
        } else if (!in.unitFrom.isEmpty()) {
            unit = chosenText(in.unitFrom);
            // Skipped here, else the box would be reported a second time as an input of its own.
            if (unitBox && unitBox->name == in.unitFrom) ++i;  // the box beside the edit
        } else if (unit.isEmpty() && unitBox && unitBox->caption.isEmpty()) {
            if (const auto* box = shown<QComboBox>(unitBox->name)) unit = box->currentText();
            // The box is passed over even when it is hidden; the unit then stays empty.
            ++i;
        } else if (unit.isEmpty() && unitText && !unitText->text.trimmed().endsWith(':')) {
            // An unnamed text has no label to look up, so its declared text serves; a named one
            // gives what it shows now, or its declared text while hidden.
            const QLabel* label = shown<QLabel>(unitText->name);
            unit = label ? shownText(label) : unitText->text.trimmed();
            ++i;
        }
        // Last resort, for a held input whose unit none of the sources above supplied.
        if (unit.isEmpty() && in.held) unit = in.declaredUnit;
        // Computed and read-only edits count as results though they are declared as inputs. The
        // edit's own title goes before the caption gathered from the row.
        add(in.readOnly || in.result ? report_.results : report_.inputs, title.isEmpty() ? caption : title,
            edit->text(), unit);
        // Only results are recorded by caption; an editable input has no entry in the map.
        if (in.readOnly || in.result) captioned(in.name, title.isEmpty() ? caption : title);
    }

    // A result brings its own caption and unit, so the caption gathered from the row is ignored.
    void read(const Result& r, const Items&, std::size_t&, bool, const QString&, const QString&) {
        if (const QLabel* value = shown<QLabel>(r.name)) {
            add(report_.results, r.caption.trimmed(), shownText(value),
                r.unitFrom.isEmpty() ? reportedUnit(r) : chosenText(r.unitFrom));
            captioned(r.name, r.caption.trimmed());
        }
    }

    // With no button checked there is no line. The title comes from the live box and falls back to
    // the row's caption when blank.
    void read(const Radio& r, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        auto* box = shown<QGroupBox>(r.name);
        if (!box) return;
        const QString title = withoutAccelerator(box->title());
        if (QAbstractButton* checked = buttonsOf(box)->checkedButton())
            add(report_.inputs, title.isEmpty() ? caption : title, withoutAccelerator(checked->text()));
    }

    void read(const Combo& c, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        // An index of -1 means that nothing is selected, and gives no line.
        if (const auto* box = shown<QComboBox>(c.name); box && box->currentIndex() >= 0)
            add(report_.inputs, c.caption.isEmpty() ? caption : c.caption.trimmed(), box->currentText());
    }

    // Uses the text on the box itself as caption, and reports an unchecked box too, as "No".
    void read(const Check& c, const Items&, std::size_t&, bool, const QString&, const QString&) {
        if (const auto* check = shown<QCheckBox>(c.name))
            add(report_.inputs, withoutAccelerator(check->text()), check->isChecked() ? "Yes" : "No");
    }

    // The caption may be the enclosing group's or page's title, so a slider in a titled group is
    // reported under that title.
    void read(const Slider& s, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        // A slider with no caption positions a view (a map's zoom): no value of the calculator.
        if (const auto* slider = shown<QAbstractSlider>(s.name); slider && !caption.isEmpty())
            add(report_.inputs, caption, QString::number(slider->value()));
    }

    void read(const Custom& c, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        // A hidden or absent widget gives null, and qobject_cast of null is null, so each test
        // below simply fails.
        QWidget* w = shown(c.name);
        QString text;
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) text = memo->toPlainText();
        if (const auto* rich = qobject_cast<const QTextEdit*>(w)) text = rich->toPlainText();
        if (!text.trimmed().isEmpty()) report_.texts.push_back({caption, text});
        if (!text.isEmpty()) captioned(c.name, caption);
        // A lone radio button is reported only while checked; its unchecked siblings would add
        // nothing but noise.
        if (const auto* radio = qobject_cast<const QRadioButton*>(w); radio && radio->isChecked())
            add(report_.inputs, caption, withoutAccelerator(radio->text()));
    }

    void read(const Table& t, const Items&, std::size_t&, bool, const QString&, const QString&) {
        // A table without data rows is left out of the report.
        if (const auto* table = shown<QTableWidget>(t.name))
            if (ReportTable cells = tableReport(table); !cells.rows.empty()) report_.tables.push_back(std::move(cells));
    }

    // Nested layouts receive the enclosing context, not the caption gathered just before them, so
    // a text standing in front of a column doesn't caption the controls inside it.
    void read(const Column& c, const Items&, std::size_t&, bool, const QString&, const QString& context) {
        items(c.items, false, context);
    }

    void read(const Row& r, const Items&, std::size_t&, bool, const QString&, const QString& context) {
        items(r.items, true, context);
    }

    void read(const Grid& g, const Items&, std::size_t&, bool, const QString&, const QString& context) {
        // A grid marked as a table is reported cell by cell; any other is only an arrangement, and
        // its rows are read like nested items.
        g.isTable ? table(g) : items(g.rows, false, context);
    }

    void read(const Group& g, const Items&, std::size_t&, bool, const QString&, const QString& context) {
        // A hidden group is skipped whole. Testing its controls one by one would not be enough: a
        // table grid inside would still yield the declared texts of its unnamed cells.
        if (!g.name.isEmpty() && !shown(g.name)) return;
        items(g.items, g.arrange == Arrange::Row, g.title.isEmpty() ? context : g.title);
    }

    void read(const Schematic& s, const Items&, std::size_t&, bool, const QString&, const QString& context) {
        items(s.controls, false, context);
    }

    void read(const Tabs& t, const Items&, std::size_t&, bool, const QString&, const QString&) {
        if (!shown(t.name)) return;
        // Reads the pages that are not current as well, each with its own title as context in
        // place of the outer one.
        for (const Page& p : t.pages) items(p.items, p.arrange == Arrange::Row, p.title);
    }

    // Overload resolution prefers the non-template reads above, so this one catches the remaining
    // types, such as Button and Picture.
    template <typename Leaf>
    void read(const Leaf&, const Items&, std::size_t&, bool, const QString&, const QString&) {}  // nothing to report

    // The cell's text: an unnamed text as declared, a named label or edit as shown.
    QString cell(const Item& item) const {
        if (const auto* t = std::get_if<Text>(&item.content)) {
            if (t->name.isEmpty()) return t->text.trimmed();
            const QLabel* label = shown<QLabel>(t->name);
            return label ? shownText(label) : QString();
        }
        if (const auto* in = std::get_if<Input>(&item.content)) {
            const QLineEdit* edit = shown<QLineEdit>(in->name);
            return edit ? edit->text() : QString();
        }
        // Other content gives a blank cell rather than none, which keeps the later cells under
        // their headings.
        return {};
    }

    // The first row that has cells becomes the headings, and later rows count only if some cell
    // has text. The rows ("", "Low", "High"), ("Men", "1", "2") and ("", "", "") give one heading
    // row and one data row. A grid with headings alone is not reported.
    void table(const Grid& g) {
        ReportTable table;
        for (const Item& row : g.rows) {
            const auto* cells = std::get_if<Row>(&row.content);
            if (!cells) continue;
            QStringList texts;
            for (const Item& c : cells->items) texts << cell(c);
            if (table.headings.isEmpty()) {
                table.headings = texts;
            } else if (std::any_of(texts.begin(), texts.end(), [](const QString& s) { return !s.isEmpty(); })) {
                table.rows.push_back(texts);
            }
        }
        if (!table.rows.empty()) report_.tables.push_back(std::move(table));
    }

    void captioned(const QString& name, const QString& caption) {
        // report() passes no map, so there this does nothing. A later control of the same name
        // would replace the earlier caption.
        if (captions_ && !caption.isEmpty()) captions_->insert(name, caption);
    }

    const QWidget* frame_;
    // Filled in place, so the caller's report has to outlive the reader.
    CalculatorReport& report_;
    QHash<QString, QString>* captions_;
};

const QString* nameOf(const Content& c) {
    // Decided per type at compile time: a type without a `name` member gives null. The pointer
    // refers into the description and is valid only as long as that is.
    return std::visit(
        [](const auto& leaf) -> const QString* {
            if constexpr (requires { leaf.name; })
                return &leaf.name;
            else
                return nullptr;
        },
        c);
}

// The texts a schematic shows over its drawing where its description places them: a text's
// box is centred on its point, as wide as its text or its least width; an edit shows its
// caption above its value when it draws one.
class DrawingReader {
public:
    explicit DrawingReader(const QWidget* frame) : frame_(frame) {}

    // Finds schematics at any depth of layouts, groups and pages, in the description's order.
    // Hidden groups need no test here, as drawing() checks the visibility of each control.
    void items(const Items& items, std::vector<ReportDrawing>& drawings) const {
        for (const Item& item : items) {
            const Content& c = item.content;
            if (const auto* schematic = std::get_if<Schematic>(&c))
                drawings.push_back(drawing(*schematic));
            else if (const Items* inner = laidOut(c))
                this->items(*inner, drawings);
            else if (const auto* group = std::get_if<Group>(&c))
                this->items(group->items, drawings);
            else if (const auto* tabs = std::get_if<Tabs>(&c))
                for (const Page& p : tabs->pages) this->items(p.items, drawings);
        }
    }

private:
    ReportDrawing drawing(const Schematic& schematic) const {
        ReportDrawing d{schematic.name, {}};
        for (std::size_t i = 0; i < schematic.controls.size(); ++i) {
            // Controls and overlays run in parallel: overlay i places control i, so both lists
            // must keep the same order and length.
            const Overlay& overlay = schematic.overlays.at(i);
            const Content& c = schematic.controls[i].content;
            // A copy, because the caption step below moves it and the description must stay
            // unchanged.
            QPointF at = overlay.at;
            if (const auto* text = std::get_if<Text>(&c)) {
                if (const auto* label = shown<QLabel>(text->name))
                    add(d, shownText(label), at, overlay.width, label->font(), overlay.alignment);
            } else if (const auto* in = std::get_if<Input>(&c)) {
                const auto* edit = shown<QLineEdit>(in->name);
                if (!edit) continue;
                if (overlay.captionAbove) {
                    // Takes the first label inside the edit's parent as the drawn caption, only
                    // for its font; without one the edit's font stands in.
                    const QLabel* caption = edit->parentWidget()->findChild<QLabel*>();
                    const QFont font = caption ? caption->font() : edit->font();
                    add(d, in->caption, at, overlay.width, font, Qt::AlignLeft | Qt::AlignVCenter);
                    // Moves the value one caption line down: with the point at y 40 and a caption
                    // 15 high, the value's box starts at y 55.
                    at.ry() += QFontMetricsF(font).height();
                }
                add(d, edit->text(), at, overlay.width, edit->font(), Qt::AlignLeft | Qt::AlignVCenter);
            }
        }
        return d;
    }

    static void add(ReportDrawing& d, const QString& text, QPointF at, int width, const QFont& font,
                    Qt::Alignment alignment) {
        if (text.trimmed().isEmpty()) return;
        const QFontMetricsF metrics(font);
        // The point is the middle of the box's top edge. At x 100, with a least width of 60 and a
        // text 80 wide, w is 80 and the box runs from 60 to 140.
        const double w = std::max<double>(width, metrics.horizontalAdvance(text));
        d.texts.push_back({text, QRectF(at.x() - w / 2, at.y(), w, metrics.height()), font, alignment});
    }

    template <typename W>
    const W* shown(const QString& name) const {
        const auto* w = name.isEmpty() ? nullptr : frame_->findChild<W*>(name);
        return w && shownIn(frame_, w) ? w : nullptr;
    }

    const QWidget* frame_;
};

// The chain of one group box, page or form: its controls in order, its push buttons last.
class ChainBuilder {
public:
    ChainBuilder(const QWidget* frame, QList<QWidget*>& chain) : frame_(frame), chain_(chain) {}

    // Buttons are collected aside and appended when the container ends. A form with edit A, button
    // OK and a group of edit B and button Clear gives A, B, Clear, OK: the group closes its own
    // chain before the form's button is added.
    void container(const Items& items) {
        QList<QWidget*> buttons;
        add(items, buttons);
        chain_ += buttons;
    }

private:
    QWidget* find(const QString& name) const { return name.isEmpty() ? nullptr : frame_->findChild<QWidget*>(name); }

    // The widget if it takes the Tab key, else those inside it that do.
    void focusable(QWidget* w) {
        if (!w) return;
        if (takesTabFocus(w)) {
            chain_ << w;
            return;
        }
        // A compound widget that takes no Tab focus itself is represented by its inner ones, in
        // findChildren order.
        for (QWidget* inside : w->findChildren<QWidget*>())
            if (takesTabFocus(inside)) chain_ << inside;
    }

    // The group's buttons fill its columns top to bottom; Tab walks them row by row.
    void radioButtons(const Radio& radio, QGroupBox* box) {
        if (takesTabFocus(box)) chain_ << box;
        const int count = static_cast<int>(radio.items.size());
        const int columns = std::max(radio.columns, 1);
        // Rounded up so that a partly filled last column counts. Five items in two columns make
        // three rows, with ids 0 to 2 in the first column and 3 and 4 in the second; the walk
        // gives 0, 3, 1, 4, 2. Id 5 has no button and is skipped.
        const int rows = (count + columns - 1) / columns;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                if (QAbstractButton* b = buttonsOf(box)->button(column * rows + row); b && takesTabFocus(b))
                    chain_ << b;
    }

    void add(const Items& items, QList<QWidget*>& buttons) {
        for (const Item& item : items) {
            const Content& c = item.content;
            if (const Items* inner = laidOut(c)) {
                // A plain layout is no container: it shares the caller's button list, so its
                // buttons wait for the end of the enclosing group, page or form.
                add(*inner, buttons);
            } else if (const auto* group = std::get_if<Group>(&c)) {
                container(group->items);
            } else if (const auto* tabs = std::get_if<Tabs>(&c)) {
                // The tab bar comes before the contents of its pages, and each page then forms a
                // chain of its own.
                if (auto* widget = qobject_cast<QTabWidget*>(find(tabs->name)))
                    if (takesTabFocus(widget->tabBar())) chain_ << widget->tabBar();
                for (const Page& p : tabs->pages) container(p.items);
            } else if (const auto* radio = std::get_if<Radio>(&c)) {
                if (auto* box = qobject_cast<QGroupBox*>(find(radio->name))) radioButtons(*radio, box);
            } else if (std::holds_alternative<Button>(c)) {
                if (QWidget* b = find(std::get<Button>(c).name); b && takesTabFocus(b)) buttons << b;
            } else if (const QString* name = nameOf(c);
                       name && !std::holds_alternative<Text>(c) && !std::holds_alternative<Picture>(c)) {
                focusable(find(*name));
                // The unit box follows its edit directly, though inputs() saves the two the other
                // way round.
                if (const auto* in = std::get_if<Input>(&c); in && !in->unitChoices.empty())
                    focusable(find(in->unitBox));
            }
        }
    }

    const QWidget* frame_;
    QList<QWidget*>& chain_;
};

// Return in each edit of a container presses the container's default button.
class ReturnKeyBuilder {
public:
    ReturnKeyBuilder(const QWidget* frame, std::vector<ReturnKey>& keys) : frame_(frame), keys_(keys) {}

    // The nearest default button wins: a group with its own uses that, a group without one
    // inherits the button of the container around it.
    void container(const Items& items, QAbstractButton* outer) {
        QAbstractButton* button = defaultButton(items);
        add(items, button ? button : outer);
    }

private:
    // Searches this container and its plain layouts, but not nested groups or tabs, whose default
    // buttons serve only their own edits. The first match in order is taken; one with no widget in
    // the frame is passed over.
    QAbstractButton* defaultButton(const Items& items) const {
        QAbstractButton* found = nullptr;
        for (const Item& item : items) {
            const Content& c = item.content;
            if (const auto* b = std::get_if<Button>(&c); b && b->isDefault)
                found = frame_->findChild<QAbstractButton*>(b->name);
            else if (const Items* inner = laidOut(c))
                found = defaultButton(*inner);
            if (found) return found;
        }
        return nullptr;
    }

    void add(const Items& items, QAbstractButton* button) {
        for (const Item& item : items) {
            const Content& c = item.content;
            if (const Items* inner = laidOut(c))
                add(*inner, button);
            else if (const auto* group = std::get_if<Group>(&c))
                container(group->items, button);
            else if (const auto* tabs = std::get_if<Tabs>(&c))
                for (const Page& p : tabs->pages) container(p.items, button);
            else if (const auto* in = std::get_if<Input>(&c); in && button)
                if (auto* edit = frame_->findChild<QLineEdit*>(in->name)) keys_.push_back({edit, button});
        }
    }

    const QWidget* frame_;
    std::vector<ReturnKey>& keys_;
};

}  // namespace

// Keeps a pointer to the description, not a copy, so the description has to outlive the
// calculator. A null frame is accepted and simply not named.
Calculator::Calculator(QWidget* frame, const form::Description& description)
    : frame_(frame), description_(&description) {
    if (frame) nameControls(frame, description);
}

// The calculator owns the frame; deleting a null pointer does nothing.
Calculator::~Calculator() { delete frame_.data(); }

CalculatorReport Calculator::report(const QString& title) const {
    CalculatorReport report{title, {}, {}, {}, {}};
    if (!frame_) return report;
    // Two passes over the same items: the first fills the lines, texts and tables, the second the
    // drawings. The top level has no context, so a control without any caption is reported with an
    // empty one.
    ReportReader(frame_, report).items(description_->items, description_->arrange == Arrange::Row, {});
    DrawingReader(frame_).items(description_->items, report.drawings);
    return report;
}

// Saves the controls in the description's order, which replay() relies on. Visibility is not
// tested, unlike in report(), so a control hidden at the moment keeps its value too.
InputValues Calculator::inputs() const {
    InputValues values;
    if (!frame_) return values;
    forEachLeaf(description_->items, [&](const Content& c) {
        const QString* name = nameOf(c);
        QWidget* w = name && !name->isEmpty() ? frame_->findChild<QWidget*>(*name) : nullptr;
        if (!w) return;
        // An input's unit box goes first: replaying it converts the text the fresh frame holds,
        // then the edit gets its own text.
        if (const auto* in = std::get_if<Input>(&c); in && !in->unitChoices.empty())
            if (const auto* box = frame_->findChild<QComboBox*>(in->unitBox))
                values.push_back({in->unitBox, box->currentIndex()});
        // Read-only edits are left out, as a user cannot type into them; editable edits marked as
        // results stay in, and givenInputs() takes them out.
        if (const auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->isReadOnly())
            values.push_back({*name, edit->text()});
        else if (std::holds_alternative<Combo>(c))
            values.push_back({*name, qobject_cast<QComboBox*>(w)->currentIndex()});
        else if (std::holds_alternative<Radio>(c))
            values.push_back({*name, selectedIndex(qobject_cast<QGroupBox*>(w))});
        else if (std::holds_alternative<Check>(c))
            values.push_back({*name, qobject_cast<QCheckBox*>(w)->isChecked()});
        else if (std::holds_alternative<Slider>(c))
            values.push_back({*name, qobject_cast<QAbstractSlider*>(w)->value()});
        else if (const auto* radio = qobject_cast<QRadioButton*>(w); radio && std::holds_alternative<Custom>(c))
            values.push_back({*name, radio->isChecked()});
    });
    return values;
}

InputValues Calculator::givenInputs() const {
    InputValues values = inputs();
    forEachLeaf(description_->items, [&](const Content& c) {
        // Matches the edit's own name only, so the entry of its unit box, saved under another
        // name, remains.
        if (const auto* in = std::get_if<Input>(&c); in && in->result)
            std::erase_if(values, [&](const InputValue& v) { return v.name == in->name; });
    });
    return values;
}

// Applies the values in list order through the user-action helpers. Edits are set and left even if
// the text is the same; choices, sliders and buttons are touched only when they differ from the
// saved value.
void Calculator::replay(const InputValues& values) const {
    for (const InputValue& v : values) {
        QWidget* w = frame_ ? frame_->findChild<QWidget*>(v.name) : nullptr;
        // An unknown name ends the replay here, with the earlier values already applied.
        if (!w) throw UserActionError("no control named " + v.name.toStdString());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            setControlText(edit, v.value.toString());
            leaveControl(edit);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->currentIndex() != v.value.toInt()) selectControlIndex(combo, v.value.toInt());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (selectedIndex(box) != v.value.toInt()) selectControlIndex(box, v.value.toInt());
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
            if (slider->value() != v.value.toInt()) selectControlIndex(slider, v.value.toInt());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Pressing a check box flips it, so a saved true on a box already checked must not
            // press it.
            if (button->isChecked() != v.value.toBool()) pressButton(button);
        }
    }
}

// Collects the non-empty texts of named labels, read-only or result edits and text boxes, hidden
// ones included. Picture labels are passed over.
ResultTexts Calculator::results() const {
    ResultTexts results;
    if (!frame_) return results;
    forEachLeaf(description_->items, [&](const Content& c) {
        const QString* name = nameOf(c);
        QWidget* w = name && !name->isEmpty() ? frame_->findChild<QWidget*>(*name) : nullptr;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !std::holds_alternative<Picture>(c))
            text = shownText(label);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w); edit && edit->isReadOnly())
            text = edit->text();
        else if (const auto* in = std::get_if<Input>(&c); in && in->result && edit)
            text = edit->text();
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
            text = memo->toPlainText();
        else if (const auto* rich = qobject_cast<const QTextEdit*>(w))
            text = rich->toPlainText();
        // A text can only come from a widget found by name, so `name` is not null here.
        if (!text.isEmpty()) results.push_back({*name, text});
    });
    return results;
}

// Runs the report's own reader and throws the report away, so the captions agree with those
// report() gives. Hidden controls have no entry.
QHash<QString, QString> Calculator::resultCaptions() const {
    QHash<QString, QString> captions;
    if (!frame_) return captions;
    CalculatorReport report;
    ReportReader(frame_, report, &captions).items(description_->items, description_->arrange == Arrange::Row, {});
    return captions;
}

// The whole form is the outermost container, so its own push buttons close the chain.
QList<QWidget*> Calculator::tabChain() const {
    QList<QWidget*> chain;
    if (frame_) ChainBuilder(frame_, chain).container(description_->items);
    return chain;
}

std::vector<ReturnKey> Calculator::returnKeys() const {
    std::vector<ReturnKey> keys;
    // Starts with no outer button, so edits outside the reach of any default button are left out.
    if (frame_) ReturnKeyBuilder(frame_, keys).container(description_->items, nullptr);
    return keys;
}

}  // namespace tx
