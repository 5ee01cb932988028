#include "shell/look/iceberg_palette.h"

#include <QColor>

namespace tx {
namespace {

struct Colours {
    const char* window;
    const char* text;
    const char* base;
    const char* alternateBase;  // list and menus
    const char* button;         // bottom of the buttons' gradient, selected menu items
    const char* light;          // top of the buttons' gradient
    const char* midlight;       // menu bar and status bar
    const char* mid;            // borders of edits, lists and group boxes
    const char* dark;           // borders of buttons
    const char* shadow;         // pressed buttons, the menu bar's edge
    const char* highlight;
    const char* highlightedText;
    const char* brightText;  // the update banner
    const char* link;
    const char* disabledText;
};

constexpr Colours kLight{"#e8eef4", "#000000", "#ffffff", "#f7fafc", "#d5e1ec", "#fbfdff", "#dfe7ef", "#9fb2c5",
                         "#8ea5bb", "#b7c4d1", "#3d6f9e", "#ffffff", "#d00000", "#0000ff", "#8c99a6"};
constexpr Colours kDark{"#1f272f", "#e6edf3", "#151b21", "#1a2229", "#33414e", "#3e4f5f", "#27313b", "#4b5e71",
                        "#5c7287", "#2a3642", "#4f86bd", "#ffffff", "#ff7070", "#8cc0f2", "#7d8c9b"};

}  // namespace

bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QPalette icebergPalette(bool dark) {
    const Colours& c = dark ? kDark : kLight;
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, const char* colour) { p.setColor(role, QColor(colour)); };
    set(QPalette::Window, c.window);
    set(QPalette::WindowText, c.text);
    set(QPalette::Base, c.base);
    set(QPalette::AlternateBase, c.alternateBase);
    set(QPalette::Text, c.text);
    set(QPalette::Button, c.button);
    set(QPalette::ButtonText, c.text);
    set(QPalette::Light, c.light);
    set(QPalette::Midlight, c.midlight);
    set(QPalette::Mid, c.mid);
    set(QPalette::Dark, c.dark);
    set(QPalette::Shadow, c.shadow);
    set(QPalette::Highlight, c.highlight);
    set(QPalette::HighlightedText, c.highlightedText);
    set(QPalette::BrightText, c.brightText);
    set(QPalette::Link, c.link);
    set(QPalette::LinkVisited, c.link);
    set(QPalette::ToolTipBase, c.alternateBase);
    set(QPalette::ToolTipText, c.text);
    set(QPalette::PlaceholderText, c.disabledText);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(c.disabledText));
    return p;
}

}  // namespace tx
