#include "widgets/colour_contrast.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tx {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// Below this luminance white text reads better than black (the two contrasts are equal).
constexpr double kDarkLuminance = 0.18;

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    const QColor f = from.toRgb(), t = to.toRgb();
    return QColor::fromRgbF(mix(f.redF(), t.redF()), mix(f.greenF(), t.greenF()), mix(f.blueF(), t.blueF()));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double minimumRatio) {
    const QColor target = relativeLuminance(background) < kDarkLuminance ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 0; step <= 20; ++step) {
        const QColor candidate = mixed(colour, target, step / 20.0);
        if (contrastRatio(candidate, background) >= minimumRatio) return candidate;
    }
    return target;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    const QColor background = palette.color(widget->backgroundRole());
    const bool dark = relativeLuminance(background) < kDarkLuminance;
    palette.setColor(widget->foregroundRole(), dark ? readableOn(colour, background, 4.5) : colour);
    widget->setPalette(palette);
}

}  // namespace tx
