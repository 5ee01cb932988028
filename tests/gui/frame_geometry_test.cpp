// Every calculator hosted in the main window at its fixed size shows what it holds whole, as
// opened and after each choice that shows or hides controls: each named control and each
// caption lies inside the panel and inside every box it sits in, its text is not cut off, and
// no two of them (nor a box's title and what the box holds) are drawn over each other; the
// frames that write values over a schematic are checked again after a design, with those
// texts shown. Run at scale 1 and, as a second test entry, at QT_SCALE_FACTOR=2.
#include "calculators/catalogue.h"
#include "calculators/kit/named_controls.h"
#include "calculators/kit/user_actions.h"
#include "drive/control_snapshot.h"
#include "gui/desktop_window_fixture.h"
#include "gui/drive_helpers.h"
#include "shell/look/application_look.h"
#include "shell/look/iceberg_palette.h"
#include "shell/window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

namespace tx {
namespace {

std::string str(const QRect& r) {
    std::ostringstream out;
    out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
    return out.str();
}

QString ownText(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
    return {};
}

// What a user reads as one piece: a named control, or an unnamed caption or button (such as
// the items of a radio group).
bool readsAsOnePiece(const QWidget* w) {
    if (!w->isVisible()) return false;
    if (!w->objectName().isEmpty()) return !w->objectName().startsWith("qt_");
    return (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) &&
           !ownText(w).trimmed().isEmpty();
}

// The control's name, else its text.
std::string nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    const QString text = ownText(w);
    return "\"" + (text.isEmpty() ? QString(w->metaObject()->className()) : text.left(40)).toStdString() + "\"";
}

// The room a group box gives its title, in the box's coordinates (empty without a title).
QRect titleRect(const QGroupBox* box) {
    if (box->title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// The rows the title's letters cover within its room (the title is centred in it).
QRect titleInk(const QGroupBox* box) {
    const QRect room = titleRect(box);
    if (room.isEmpty()) return {};
    const QFontMetrics metrics(box->font());
    const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    const QRect letters = metrics.tightBoundingRect(box->title());
    return QRect(room.left(), baseline + letters.top(), room.width(), letters.height());
}

// A short list of fixed items (a unit box, a type) shows its longest item whole; a long list
// (a database's rows) may leave long names to its drop-down.
constexpr int kShortList = 12;

// Whether a combo box's field, where the style draws the chosen item, is narrower than its
// longest item (the size hint of a box drawn by the style sheet does not tell).
bool longestItemCutOff(const QComboBox* combo) {
    if (combo->count() == 0 || combo->count() > kShortList) return false;
    int text = 0;
    for (int i = 0; i < combo->count(); ++i)
        text = std::max(text, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    return text + kComboTextInset > comboFieldWidth(combo);
}

// Whether the widget's own text needs more room than it has.
bool textCutOff(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().trimmed().isEmpty()) return false;
        if (label->wordWrap()) return label->heightForWidth(label->width()) > label->height();
        const QSize needed = label->minimumSizeHint();
        return needed.width() > label->width() || needed.height() > label->height();
    }
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w))
        return w->sizeHint().width() > w->width();
    if (const auto* button = qobject_cast<const QPushButton*>(w))  // its padding may shrink, not its text
        return button->fontMetrics().horizontalAdvance(button->text().remove('&')) + 4 > button->width();
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
        return !box->title().isEmpty() && !box->rect().contains(titleRect(box));
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return longestItemCutOff(combo);
    return false;
}

// The part of the widget that shows something, in its own coordinates: a frameless label's
// text, a radio button's or check box's mark and text, any other widget whole.
QRect inkedArea(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w);
        label && label->frameShape() == QFrame::NoFrame && !label->autoFillBackground()) {
        QTextDocument document;
        document.setHtml(label->text());
        const QString text = Qt::mightBeRichText(label->text()) ? document.toPlainText() : label->text();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return label->fontMetrics().boundingRect(label->contentsRect(), flags, text) & label->rect();
    }
    if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w))
        return QRect(0, 0, std::min(w->sizeHint().width(), w->width()), w->height());
    return w->rect();
}

struct Piece {
    const QWidget* widget;
    QRect drawn;  // what shows of it, in the frame's coordinates
};

// Every way the hosted frame fails to show its pieces whole, one line each.
std::vector<std::string> layoutFaults(const QWidget* frame, const QWidget* panel) {
    std::vector<std::string> faults;
    std::vector<Piece> pieces;
    for (const QWidget* w : frame->findChildren<QWidget*>()) {
        if (!readsAsOnePiece(w)) continue;
        const QRect rect = rectInFrame(w, frame);
        if (!fullyVisible(w, panel))
            faults.push_back(nameOf(w) + " " + str(rect) + " is cut off: only " +
                             str(drawnPart(w, panel).translated(rect.topLeft())) + " shows");
        if (textCutOff(w)) faults.push_back(nameOf(w) + " " + str(rect) + " cuts off its text");
        pieces.push_back({w, (drawnPart(w, panel) & inkedArea(w)).translated(rect.topLeft())});
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const QWidget* a = pieces[i].widget;
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const QWidget* b = pieces[j].widget;
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (pieces[i].drawn.intersects(pieces[j].drawn))
                faults.push_back(nameOf(a) + " " + str(pieces[i].drawn) + " overlaps " + nameOf(b) + " " +
                                 str(pieces[j].drawn));
        }
    }
    // A box's title is text of its own: what the box holds stays clear of it.
    for (const QGroupBox* box : frame->findChildren<QGroupBox*>()) {
        if (!box->isVisible()) continue;
        const QRect title = titleInk(box).translated(rectInFrame(box, frame).topLeft());
        for (const Piece& piece : pieces)
            if (piece.widget != box && box->isAncestorOf(piece.widget) && piece.drawn.intersects(title))
                faults.push_back("the title of " + nameOf(box) + " " + str(title) + " overlaps " +
                                 nameOf(piece.widget) + " " + str(piece.drawn));
    }
    return faults;
}

// A choice a user makes that may show or hide controls.
struct Choice {
    std::string name;
    QPointer<QWidget> control;
    std::function<void()> make;
};

// Each radio button and each item of each combo box (of a long list such as a database's
// rows, the first and the last).
std::vector<Choice> choicesOf(QWidget* frame) {
    std::vector<Choice> choices;
    for (QWidget* w : frame->findChildren<QWidget*>()) {
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            choices.push_back({nameOf(radio), radio, [radio] { radio->click(); }});
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) {
                if (combo->count() > kShortList && i != 0 && i != combo->count() - 1) continue;
                choices.push_back(
                    {nameOf(combo) + " item \"" + combo->itemText(i).toStdString() + "\"", combo, [combo, i] {
                         combo->setCurrentIndex(i);
                         emit combo->activated(i);
                     }});
            }
        }
    }
    return choices;
}

// A design as a user enters it: edit texts (QString) and chosen items (int), then the button
// that computes (none: the frame designs as the values change).
struct Design {
    std::vector<std::pair<QString, QVariant>> fills;
    QString compute;
};

// The designs whose values are written over their schematics.
const std::map<QString, Design>& designs() {
    static const std::map<QString, Design> table{
        {"Band Pass Filter", {{{"rgFamily", 0}, {"edFC", "7.1"}, {"edBW", "1"}, {"edZimp", "50"}}, "btnCompute"}},
        {"Elliptic Filter", {{{"edFreq", "14"}, {"edRF1", "50"}}, "btnCompute"}},
        {"Low Pass Filter", {{{"gbFilter", 1}, {"edFreq", "14"}}, ""}},
    };
    return table;
}

void enter(QWidget* frame, const Design& design) {
    for (const auto& [name, value] : design.fills) {
        QWidget* control = frame->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        if (value.typeId() == QMetaType::QString) {
            setControlText(control, value.toString());
            leaveControl(control);
        } else {
            selectControlIndex(control, value.toInt());
        }
    }
    if (!design.compute.isEmpty()) pressButton(frame->findChild<QAbstractButton*>(design.compute));
}

class FrameGeometry : public test::DesktopWindowTest {
protected:
    static void SetUpTestSuite() {
        DesktopWindowTest::SetUpTestSuite();
        applyApplicationLook(*qApp);  // the program's font and style sheet decide every size
    }
    static void TearDownTestSuite() {
        qApp->setStyleSheet({});
        QApplication::setPalette(icebergPalette(false));
        DesktopWindowTest::TearDownTestSuite();
    }
};

TEST_F(FrameGeometry, EveryCalculatorShowsItsControlsWholeInThePanel) {
    TMainForm window(config(), calculatorCatalogue());
    activate(&window);
    // The update banner, when shown, leaves the calculators the least room.
    window.findChild<QWidget*>("StaticText1")->show();
    const QSize windowSize = window.size();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {  // the HiDPI run is drawn at that scale
        ASSERT_EQ(window.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    for (const QString& text : displayOrder(calculatorCatalogue())) {
        window.selectCalculator(text);
        QApplication::processEvents();
        QWidget* frame = window.currentFrame();
        ASSERT_NE(frame, nullptr) << text.toStdString();
        // Each fault once, with the first state that shows it.
        std::map<std::string, std::string> faults;
        const auto check = [&](const std::string& state) {
            QApplication::processEvents();
            for (const std::string& fault : layoutFaults(frame, frame->parentWidget())) faults.emplace(fault, state);
        };
        check("as opened");
        for (const Choice& choice : choicesOf(frame)) {
            if (!choice.control || !choice.control->isVisible() || !choice.control->isEnabled()) continue;
            choice.make();
            check("after choosing " + choice.name);
        }
        if (const auto design = designs().find(text); design != designs().end()) {
            enter(frame, design->second);
            check("after a design");
        }
        std::string all;
        for (const auto& [fault, state] : faults) all += "\n  " + state + ": " + fault;
        EXPECT_TRUE(faults.empty()) << text.toStdString() << " in a panel of "
                                    << str(frame->parentWidget()->contentsRect()) << ":" << all;
        EXPECT_EQ(window.size(), windowSize) << text.toStdString() << " resized the window";
    }
}

// The drive's snapshot reports where each control of the frame is and whether it shows whole,
// in the main window's panel and in a frame hosted on its own.
TEST_F(FrameGeometry, TheDriveSnapshotGivesEachControlsPlace) {
    const QJsonObject hosted = runDriveScript(QJsonObject{
        {"window", "main"},
        {"steps", test::steps(R"([{"select": {"ListBox1": "LM317 Regulator"}}])")},
    });
    const QJsonObject single = test::drive("LM317 Regulator", {});
    for (const QJsonObject& result : {hosted, single}) {
        const QJsonObject edit = test::control(result, "edR1");
        const QJsonObject geometry = edit["geometry"].toObject();
        EXPECT_GT(geometry["width"].toInt(), 0);
        EXPECT_GT(geometry["height"].toInt(), 0);
        EXPECT_GE(geometry["x"].toInt(), 0);
        EXPECT_GE(geometry["y"].toInt(), 0);
        EXPECT_TRUE(edit["fullyVisible"].toBool());
        EXPECT_EQ(test::control(result, "TUserLM317")["geometry"].toObject()["x"].toInt(), 0);
    }
    EXPECT_FALSE(test::control(hosted, "ListBox1").contains("geometry"));  // the window's own controls
    // The band-pass bandwidth input is hidden until a band pass is chosen.
    const QJsonObject hidden = test::control(test::drive("Active Filters", {}), "edBW");
    EXPECT_TRUE(hidden.contains("geometry"));
    EXPECT_FALSE(hidden["fullyVisible"].toBool());
}

}  // namespace
}  // namespace tx
