#include "support/ltspice_netlist.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tx::test {
namespace {

struct Point {
    long x = 0, y = 0;
    auto operator<=>(const Point&) const = default;
};

struct Symbol {
    std::string kind, name, value;
    Point at;
    std::string rotation;
};

// Pin offsets of the symbols at rotation R0, in the symbol's pin order.
const std::map<std::string, std::vector<Point>>& pinTable() {
    static const std::map<std::string, std::vector<Point>> kPins = {
        {"res", {{16, 16}, {16, 96}}},
        {"ind", {{16, 16}, {16, 96}}},
        {"cap", {{16, 0}, {16, 64}}},
        {"voltage", {{0, 16}, {0, 96}}},
        {"OpAmps\\\\opamp", {{-32, 48}, {-32, 80}, {32, 64}}},  // in-, in+, out
    };
    return kPins;
}

Point rotate(Point p, const std::string& rotation) {
    if (rotation == "R0") return p;
    if (rotation == "R90") return {-p.y, p.x};
    if (rotation == "R180") return {-p.x, -p.y};
    if (rotation == "R270") return {p.y, -p.x};
    throw std::runtime_error("unknown rotation " + rotation);
}

bool strictlyInside(Point p, Point a, Point b) {
    if (a.x == b.x && p.x == a.x) return p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y);
    if (a.y == b.y && p.y == a.y) return p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x);
    return false;
}

}  // namespace

std::string netlistFromSchematic(const std::string& ascText) {
    std::vector<std::pair<Point, Point>> wires;
    std::map<Point, std::string> flags;
    std::vector<Symbol> symbols;
    std::istringstream lines(ascText);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream f(line);
        std::string word;
        f >> word;
        if (word == "WIRE") {
            Point a, b;
            f >> a.x >> a.y >> b.x >> b.y;
            wires.emplace_back(a, b);
        } else if (word == "FLAG") {
            Point p;
            std::string name;
            f >> p.x >> p.y >> name;
            flags[p] = name;
        } else if (word == "SYMBOL") {
            Symbol s;
            f >> s.kind >> s.at.x >> s.at.y >> s.rotation;
            symbols.push_back(s);
        } else if (word == "SYMATTR" && !symbols.empty()) {
            std::string key;
            f >> key;
            std::string rest;
            std::getline(f >> std::ws, rest);
            if (key == "InstName") symbols.back().name = rest;
            if (key == "Value") symbols.back().value = rest;
        }
    }

    // Points joined by wires share a node (union-find over the points).
    std::map<Point, size_t> index;
    std::vector<size_t> parent;
    const auto id = [&](Point p) {
        const auto [it, added] = index.emplace(p, parent.size());
        if (added) parent.push_back(parent.size());
        return it->second;
    };
    const auto root = [&](size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    std::map<Point, int> touches;
    for (const auto& [a, b] : wires) {
        parent[root(id(a))] = root(id(b));
        ++touches[a];
        ++touches[b];
    }
    std::vector<std::vector<Point>> symbolPins;
    for (const Symbol& s : symbols) {
        const auto pins = pinTable().find(s.kind);
        if (pins == pinTable().end()) throw std::runtime_error("unknown symbol " + s.kind);
        std::vector<Point> at;
        for (Point offset : pins->second) {
            const Point r = rotate(offset, s.rotation);
            at.push_back({s.at.x + r.x, s.at.y + r.y});
            id(at.back());
            ++touches[at.back()];
        }
        symbolPins.push_back(at);
    }
    for (const auto& [p, name] : flags) ++touches[p], id(p);
    for (const auto& [p, count] : touches) {
        if (count < 2)
            throw std::runtime_error("a wire end or pin touches nothing at " + std::to_string(p.x) + "," +
                                     std::to_string(p.y));
        for (const auto& [a, b] : wires)
            if (strictlyInside(p, a, b))
                throw std::runtime_error("a wire end or pin lies inside a wire at " + std::to_string(p.x) + "," +
                                         std::to_string(p.y));
    }

    std::map<size_t, std::string> names;
    for (const auto& [p, name] : flags) names[root(id(p))] = name;
    const auto node = [&](Point p) {
        const size_t r = root(id(p));
        if (!names.count(r)) names[r] = "n" + std::to_string(names.size());
        return names[r];
    };
    std::string netlist;
    for (size_t i = 0; i < symbols.size(); ++i) {
        const Symbol& s = symbols[i];
        const std::vector<Point>& p = symbolPins[i];
        if (s.kind == "OpAmps\\\\opamp")
            netlist += "E" + s.name + " " + node(p[2]) + " 0 " + node(p[1]) + " " + node(p[0]) + " 1e9\n";
        else
            netlist += s.name + " " + node(p[0]) + " " + node(p[1]) + " " + s.value + "\n";
    }
    return netlist;
}

}  // namespace tx::test
