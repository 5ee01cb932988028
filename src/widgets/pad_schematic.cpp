#include "widgets/pad_schematic.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace tx {
namespace {

// The drawing's own coordinates.
constexpr QSizeF kDrawing(480, 280);
constexpr double kRail = 130, kGround = 250, kBridge = 55;
constexpr double kLeftEnd = 24, kRightEnd = 456;
constexpr double kHalfBody = 25, kZig = 8;

double nodeX(const Circuit& c, int node) {
    const std::string& name = c.nodes.at(static_cast<std::size_t>(node));
    if (name == "in") return 130;
    if (name == "mid") return 230;
    return 330;
}

bool hasMiddle(const Circuit& c) {
    for (const std::string& n : c.nodes)
        if (n == "mid") return true;
    return false;
}

// A zigzag resistor body from `from` to `to` (horizontal or vertical), 50 units long, centred.
void resistor(QPainterPath& path, QPointF from, QPointF to) {
    const QPointF mid = (from + to) / 2;
    const bool across = from.y() == to.y();
    const QPointF along = across ? QPointF(1, 0) : QPointF(0, 1), side = across ? QPointF(0, 1) : QPointF(1, 0);
    const QPointF start = mid - along * kHalfBody, end = mid + along * kHalfBody;
    path.moveTo(from);
    path.lineTo(start);
    for (int i = 0; i < 6; ++i)
        path.lineTo(start + along * (kHalfBody * (2 * i + 1) / 6) + side * (i % 2 ? -kZig : kZig));
    path.lineTo(end);
    path.lineTo(to);
}

}  // namespace

PadSchematic::PadSchematic(QWidget* parent) : ScaledDrawing(kDrawing, 0.6, parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PadSchematic::setCircuit(Circuit circuit, QStringList valueTexts) {
    circuit_ = std::move(circuit);
    values_ = std::move(valueTexts);
    setAccessibleDescription(labels().join(", "));
    update();
}

QStringList PadSchematic::labels() const {
    QStringList out;
    for (std::size_t i = 0; i < circuit_.elements.size(); ++i) {
        const QString value =
            static_cast<qsizetype>(i) < values_.size() ? values_[static_cast<qsizetype>(i)] : QString();
        out << (QString::fromStdString(circuit_.elements[i].name) + (value.isEmpty() ? "" : " " + value));
    }
    return out;
}

void PadSchematic::draw(QPainter& p) {
    const QColor ink = palette().color(QPalette::Text);
    p.fillRect(QRectF(QPointF(0, 0), kDrawing), palette().color(QPalette::Base));
    p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QFont font = p.font();
    font.setPixelSize(15);
    p.setFont(font);
    const double lineHeight = 18;

    QPainterPath wires;
    if (!circuit_.elements.empty()) {
        // The ports and the lines to the first and last node; the ground line.
        wires.moveTo(kLeftEnd, kRail);
        wires.lineTo(nodeX(circuit_, circuit_.source.node), kRail);
        wires.moveTo(nodeX(circuit_, circuit_.load.node), kRail);
        wires.lineTo(kRightEnd, kRail);
        wires.moveTo(kLeftEnd, kGround);
        wires.lineTo(kRightEnd, kGround);
        p.drawText(QRectF(kLeftEnd + 6, kRail, 40, kGround - kRail), Qt::AlignLeft | Qt::AlignVCenter, "Z1");
        p.drawText(QRectF(kRightEnd - 46, kRail, 40, kGround - kRail), Qt::AlignRight | Qt::AlignVCenter, "Z2");
    }
    const bool middle = hasMiddle(circuit_);
    for (std::size_t i = 0; i < circuit_.elements.size(); ++i) {
        const CircuitElement& e = circuit_.elements[i];
        const QString name = QString::fromStdString(e.name);
        const QString value = static_cast<qsizetype>(i) < values_.size() ? values_[static_cast<qsizetype>(i)] : "";
        if (e.a == 0 || e.b == 0) {
            const double x = nodeX(circuit_, e.a == 0 ? e.b : e.a);
            resistor(wires, {x, kRail}, {x, kGround});
            p.setBrush(ink);
            p.drawEllipse(QPointF(x, kRail), 4, 4);
            p.drawText(QPointF(x + 14, 192), name);
            p.drawText(QPointF(x + 14, 192 + lineHeight), value);
            continue;
        }
        const double xa = nodeX(circuit_, e.a), xb = nodeX(circuit_, e.b);
        const bool bridge = middle && circuit_.nodes[static_cast<std::size_t>(e.a)] != "mid" &&
                            circuit_.nodes[static_cast<std::size_t>(e.b)] != "mid";
        const double y = bridge ? kBridge : kRail;
        if (bridge) {
            wires.moveTo(xa, kRail);
            wires.lineTo(xa, y);
            wires.moveTo(xb, y);
            wires.lineTo(xb, kRail);
        }
        resistor(wires, {xa, y}, {xb, y});
        const QRectF above((xa + xb) / 2 - 90, y - 16 - 2 * lineHeight, 180, 2 * lineHeight);
        p.drawText(above, Qt::AlignHCenter | Qt::AlignBottom, value.isEmpty() ? name : name + "\n" + value);
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(wires);
    for (double x : {kLeftEnd, kRightEnd})
        for (double y : {kRail, kGround}) p.drawEllipse(QPointF(x, y), 4, 4);
}

}  // namespace tx
