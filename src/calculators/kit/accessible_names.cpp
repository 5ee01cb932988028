#include "calculators/kit/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace tx {
namespace {

using namespace form;

QString spoken(QString caption) {
    caption.remove('&');
    caption = caption.trimmed();
    while (caption.endsWith(':')) caption.chop(1);
    return caption.trimmed();
}

class Namer {
public:
    explicit Namer(QWidget* frame) : frame_(frame) {}

    // Within a row the unnamed texts before a control caption it; otherwise the enclosing
    // group's or page's title does.
    void items(const Items& items, bool row, const QString& context) {
        QString pending;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Content& c = items[i].content;
            if (const auto* text = std::get_if<Text>(&c); row && text && captions(items, i)) {
                const auto* label = qobject_cast<QLabel*>(find(text->name));
                const QString caption = spoken(label ? label->text() : text->text);
                if (!caption.isEmpty()) pending = pending.isEmpty() ? caption : pending + ' ' + caption;
                continue;
            }
            const QString caption = pending.isEmpty() ? context : pending;
            pending.clear();
            std::visit([&](const auto& leaf) { name(leaf, items, i, row, caption, context); }, c);
        }
    }

private:
    // Whether the row's text at i captions what follows it: an unnamed text, or a named one
    // (a caption a handler may change) just before a control with no caption of its own.
    static bool captions(const Items& items, std::size_t i) {
        const auto* text = std::get_if<Text>(&items[i].content);
        return text && (text->name.isEmpty() || (i + 1 < items.size() && uncaptioned(items[i + 1])));
    }

    QWidget* find(const QString& objectName) const {
        return objectName.isEmpty() ? nullptr : frame_->findChild<QWidget*>(objectName);
    }

    void give(QWidget* w, const QString& name, const QString& description = {}) const {
        if (!w) return;
        if (w->accessibleName().isEmpty() && !spoken(name).isEmpty()) w->setAccessibleName(spoken(name));
        if (w->accessibleDescription().isEmpty() && !description.isEmpty()) w->setAccessibleDescription(description);
    }

    // The tooltip says what a value is and its unit; one the frame set itself stays.
    static void tip(QWidget* w, const QString& caption, const QString& unit, bool computed) {
        if (!w || !w->toolTip().isEmpty() || spoken(caption).isEmpty()) return;
        QString text = spoken(caption);
        if (!unit.isEmpty() && !text.contains(unit, Qt::CaseInsensitive)) text += ", in " + unit;
        w->setToolTip(computed ? text + " (computed)" : text);
    }

    void name(const Input& in, const Items& row, std::size_t& i, bool isRow, const QString& caption, const QString&) {
        QString title = in.caption;
        if (const auto* label = qobject_cast<QLabel*>(find(in.captionName))) title = label->text();
        if (spoken(title).isEmpty()) title = caption;
        give(find(in.name), title);
        tip(find(in.name), title, in.unit.isEmpty() ? in.declaredUnit : in.unit, in.result || in.readOnly);
        if (!in.unitChoices.empty()) {
            give(find(in.unitBox), spoken(title) + " unit");
            tip(find(in.unitBox), "Unit of " + spoken(title), {}, false);
        }
        // A caption-less combo box right after the edit chooses its unit; a slider there sets
        // the edit's value.
        const Content* next = isRow && i + 1 < row.size() ? &row[i + 1].content : nullptr;
        if (const auto* unit = next ? std::get_if<Combo>(next) : nullptr; unit && unit->caption.isEmpty()) {
            give(find(unit->name), spoken(title) + " unit");
            tip(find(unit->name), "Unit of " + spoken(title), {}, false);
            ++i;
        } else if (const auto* slider = next ? std::get_if<Slider>(next) : nullptr) {
            give(find(slider->name), spoken(title));
            tip(find(slider->name), title, {}, false);
            ++i;
        }
    }
    void name(const Combo& c, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        give(find(c.name), c.caption.isEmpty() ? caption : c.caption);
        tip(find(c.name), c.caption.isEmpty() ? caption : c.caption, {}, false);
    }
    void name(const Radio& r, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        give(find(r.name), r.title.isEmpty() ? caption : r.title);
        tip(find(r.name), r.title.isEmpty() ? caption : r.title, {}, false);
    }
    void name(const Slider& s, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        give(find(s.name), caption);
        tip(find(s.name), caption, {}, false);
    }
    void name(const Result& r, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        give(find(r.name), r.caption);
        // A caption-less value is named by the texts before it, else by the text it starts with
        // (the SWR's "SWR"); a bare message line has neither.
        const QString title = !spoken(r.caption).isEmpty() ? r.caption : !caption.isEmpty() ? caption : r.initial;
        tip(find(r.name), title, r.unit.isEmpty() ? r.declaredUnit : r.unit, true);
    }
    void name(const Picture& p, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        give(find(p.name), caption.isEmpty() ? QString("Schematic") : caption + " schematic",
             "The circuit or antenna the calculator designs, with its parts named");
    }
    void name(const Schematic& s, const Items&, std::size_t&, bool, const QString& caption, const QString& context) {
        name(Picture(s.resource, s.name), {}, unused_, false, caption, context);
        items(s.controls, false, context);
    }
    void name(const Schematics& s, const Items&, std::size_t&, bool, const QString& caption, const QString& context) {
        name(Custom(s.name, {}), {}, unused_, false, caption, context);
    }
    void name(const Chart& c, const Items&, std::size_t&, bool, const QString& caption, const QString& context) {
        name(Custom(c.name, {}), {}, unused_, false, caption, context);
    }
    void name(const Custom& c, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        QWidget* w = find(c.name);
        if (qobject_cast<QChartView*>(w)) {
            give(w, caption.isEmpty() ? QString("Response chart") : caption + " chart",
                 "The response of the design against frequency: loss in dB and SWR");
        } else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
            give(w, caption.isEmpty() ? QString("Notes") : caption);
        } else if (w && !qobject_cast<QAbstractButton*>(w)) {  // a picture, a schematic, a map
            give(w, caption.isEmpty() ? QString("Picture") : caption + " picture",
                 "What the calculator shows of its design or place");
        }
    }
    void name(const Table& t, const Items&, std::size_t&, bool, const QString& caption, const QString&) {
        give(find(t.name), caption.isEmpty() ? t.headings.join(", ") : caption);
    }
    void name(const Column& c, const Items&, std::size_t&, bool, const QString&, const QString& context) {
        items(c.items, false, context);
    }
    void name(const Row& r, const Items&, std::size_t&, bool, const QString&, const QString& context) {
        items(r.items, true, context);
    }
    void name(const Grid& g, const Items&, std::size_t&, bool, const QString&, const QString& context) {
        g.isTable ? table(g) : items(g.rows, false, context);
    }
    void name(const Group& g, const Items&, std::size_t&, bool, const QString&, const QString& context) {
        items(g.items, g.arrange == Arrange::Row, g.title.isEmpty() ? context : g.title);
    }
    void name(const Tabs& t, const Items&, std::size_t&, bool, const QString&, const QString&) {
        for (const Page& p : t.pages) items(p.items, p.arrange == Arrange::Row, p.title);
    }
    template <typename Leaf>
    void name(const Leaf&, const Items&, std::size_t&, bool, const QString&, const QString&) {}  // text of its own

    // A table's cell is named by its row's caption (the first cell) and its column's heading.
    void table(const Grid& g) {
        QStringList headings;
        for (const Item& rowItem : g.rows) {
            const auto* cells = std::get_if<Row>(&rowItem.content);
            if (!cells) continue;
            if (headings.isEmpty()) {
                for (const Item& cell : cells->items) {
                    const auto* text = std::get_if<Text>(&cell.content);
                    headings << (text ? spoken(text->text) : QString());
                }
                continue;
            }
            QString rowCaption;
            for (std::size_t column = 0; column < cells->items.size(); ++column) {
                const Content& c = cells->items[column].content;
                const QString heading = static_cast<int>(column) < headings.size() ? headings[int(column)] : QString();
                if (const auto* text = std::get_if<Text>(&c); text && text->name.isEmpty() && column == 0) {
                    rowCaption = spoken(text->text);
                } else if (const auto* in = std::get_if<Input>(&c)) {
                    give(find(in->name), (rowCaption + ' ' + heading).trimmed());
                }
            }
        }
    }

    QWidget* frame_;
    std::size_t unused_ = 0;  // the place in a row, for the items named as another kind
};

}  // namespace

void nameControls(QWidget* frame, const form::Description& description) {
    Namer(frame).items(description.items, description.arrange == Arrange::Row, {});
}

}  // namespace tx
