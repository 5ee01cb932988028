#include "drive/control_snapshot.h"

#include "calculators/kit/label_text.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTextEdit>

namespace tx {
namespace {

QString className(const QObject* object) {
    QString name = object->metaObject()->className();
    const int scope = name.lastIndexOf("::");
    return scope >= 0 ? name.mid(scope + 2) : name;
}

QJsonArray comboItems(const QComboBox* combo) {
    QJsonArray items;
    for (int i = 0; i < combo->count(); ++i) items.append(combo->itemText(i));
    return items;
}

QJsonArray listItems(const QListWidget* list) {
    QJsonArray items;
    for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
    return items;
}

// A table's headings and its cells as rows of texts (what the user reads, in view order).
void describeTable(const QAbstractItemView* view, QJsonObject& d) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    QJsonArray headings;
    for (int c = 0; c < model->columnCount(); ++c) headings.append(model->headerData(c, Qt::Horizontal).toString());
    QJsonArray rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QJsonArray cells;
        for (int c = 0; c < model->columnCount(); ++c) cells.append(model->index(r, c).data().toString());
        rows.append(cells);
    }
    d["headings"] = headings;
    d["rows"] = rows;
    const QModelIndex current = view->currentIndex();
    d["index"] = current.isValid() ? current.row() : -1;
}

// The radio group a group box holds, if any.
const QButtonGroup* radioGroupOf(const QGroupBox* box) { return box->findChild<QButtonGroup*>(); }

QJsonObject describe(QWidget* widget, QWidget* root) {
    QJsonObject d{{"class", className(widget)},
                  {"visible", widget->isVisibleTo(root) || widget == root},
                  {"enabled", widget->isEnabled()}};
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        d["text"] = edit->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        d["text"] = label->buddy() ? shownText(label) : label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        d["text"] = button->text();
        if (button->isCheckable()) d["checked"] = button->isChecked();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        d["text"] = memo->toPlainText();
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        d["text"] = rich->toPlainText();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        d["text"] = combo->currentText();
        d["index"] = combo->currentIndex();
        d["items"] = comboItems(combo);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        d["text"] = list->currentItem() ? list->currentItem()->text() : QString();
        d["index"] = list->currentRow();
        d["items"] = listItems(list);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        describeTable(view, d);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        d["text"] = box->title();
        if (const QButtonGroup* group = radioGroupOf(box)) d["index"] = group->checkedId();
        if (box->isCheckable()) d["checked"] = box->isChecked();
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        d["index"] = slider->value();
        d["minimum"] = slider->minimum();
        d["maximum"] = slider->maximum();
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        d["index"] = tabs->currentIndex();
        d["text"] = tabs->tabText(tabs->currentIndex());
    } else if (auto* progress = qobject_cast<QProgressBar*>(widget)) {
        d["index"] = progress->value();
    }
    return d;
}

}  // namespace

QRect rectInFrame(const QWidget* control, const QWidget* frame) {
    return QRect(control->mapTo(frame, QPoint(0, 0)), control->size());
}

QRect drawnPart(const QWidget* control, const QWidget* panel) {
    if (!control->isVisible()) return {};
    QRect drawn = control->rect();
    QPoint offset(0, 0);  // of `control` in the coordinates of `w`
    for (const QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        const QWidget* parent = w->parentWidget();
        const QRect clip = parent == panel ? parent->contentsRect() : parent->rect();
        drawn &= clip.translated(-offset);
    }
    return drawn;
}

bool fullyVisible(const QWidget* control, const QWidget* panel) { return drawnPart(control, panel) == control->rect(); }

QJsonObject snapshotControls(QWidget* root, HostedFrame hosted) {
    QJsonObject controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith("qt_")) continue;
        QJsonObject d = describe(widget, root);
        if (hosted.frame && (widget == hosted.frame || hosted.frame->isAncestorOf(widget))) {
            const QRect r = rectInFrame(widget, hosted.frame);
            d["geometry"] = QJsonObject{{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}};
            d["fullyVisible"] = fullyVisible(widget, hosted.panel);
        }
        controls[name] = d;
    }
    for (QAction* action : root->findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (name.isEmpty() || name.startsWith("qt_")) continue;
        controls[name] = QJsonObject{{"class", "QAction"},
                                     {"text", action->text()},
                                     {"visible", action->isVisible()},
                                     {"enabled", action->isEnabled()}};
    }
    return controls;
}

}  // namespace tx
