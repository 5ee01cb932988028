#include "calculators/kit/declared_units.h"

#include "core/numbers/numbers.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>
#include <stdexcept>

namespace tx::form {
namespace {

int choiceIndex(const Input& in, const QString& symbol) {
    for (std::size_t i = 0; i < in.unitChoices.size(); ++i)
        if (in.unitChoices[i].symbol == symbol) return static_cast<int>(i);
    return -1;
}

}  // namespace

const Unit& unitNamed(Quantity quantity, const QString& symbol) {
    if (const Unit* unit = findUnit(quantity, symbol.toStdString())) return *unit;
    throw std::logic_error("no unit \"" + symbol.toStdString() + "\" of the quantity " +
                           std::to_string(static_cast<int>(quantity)));
}

const Unit* currentUnit(const Input& in, const QComboBox* box) {
    if (!in.held) return nullptr;
    if (box && box->currentIndex() >= 0 && box->currentIndex() < static_cast<int>(in.unitChoices.size()))
        return &unitNamed(*in.held, in.unitChoices[box->currentIndex()].symbol);
    return &unitNamed(*in.held, in.declaredUnit);
}

void setUpUnitBox(const Input& in, QLineEdit* edit, QComboBox* box) {
    if (!box) return;
    const int start = choiceIndex(in, in.declaredUnit);
    std::vector<const Unit*> units;
    for (const UnitItem& item : in.unitChoices) units.push_back(&unitNamed(*in.held, item.symbol));
    box->setCurrentIndex(start);
    // The text is written in the unit shown before the user's pick. A pick changes the index
    // and reports it at once; a frame that sets the box itself (no pick follows before the
    // event loop runs again) says the text is in the new unit.
    struct Shown {
        int now;
        int before = -1;
    };
    auto shown = std::make_shared<Shown>(Shown{start});
    QObject::connect(box, &QComboBox::currentIndexChanged, edit, [shown, edit](int index) {
        shown->before = shown->now;
        shown->now = index;
        QMetaObject::invokeMethod(
            edit, [shown] { shown->before = -1; }, Qt::QueuedConnection);
    });
    QObject::connect(box, &QComboBox::activated, edit, [shown, units, edit](int index) {
        const int from = shown->before;
        shown->before = -1;
        if (from < 0 || index < 0 || from == index) return;
        if (const std::optional<long double> value = parseExtended(edit->text().toStdString()))
            edit->setText(QString::fromStdString(
                formatGeneral(*value * units[from]->toBase / units[index]->toBase, kConvertedDigits)));
    });
}

namespace {

UnitChoice itemsAsUnits(const QString& control, Quantity quantity, const QStringList& texts,
                        const QStringList& symbols) {
    if (texts.size() != symbols.size())
        throw std::logic_error("the unit choice " + control.toStdString() + " needs one unit per item");
    UnitChoice choice{control, quantity, {}};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        unitNamed(quantity, symbols[i]);
        choice.items.emplace_back(texts[i], symbols[i]);
    }
    return choice;
}

}  // namespace

UnitChoice unitChoiceOf(const Combo& combo) {
    return itemsAsUnits(combo.name, *combo.held, combo.items, combo.unitSymbols);
}

UnitChoice unitChoiceOf(const Radio& radio) {
    return itemsAsUnits(radio.name, *radio.held, radio.items, radio.unitSymbols);
}

std::vector<UnitChoice> unitChoicesOf(const Description& description) {
    std::vector<UnitChoice> choices;
    forEachLeaf(description.items, [&](const Content& c) {
        if (const auto* in = std::get_if<Input>(&c); in && !in->unitChoices.empty())
            choices.push_back({in->unitBox, *in->held, in->unitChoices});
        if (const auto* combo = std::get_if<Combo>(&c); combo && combo->held) choices.push_back(unitChoiceOf(*combo));
        if (const auto* radio = std::get_if<Radio>(&c); radio && radio->held) choices.push_back(unitChoiceOf(*radio));
    });
    return choices;
}

void checkDeclaredUnits(const Items& items) {
    forEachLeaf(items, [](const Content& c) {
        if (const auto* in = std::get_if<Input>(&c); in && in->held && in->unitFrom.isEmpty()) {
            unitNamed(*in->held, in->declaredUnit);
            if (!in->unitChoices.empty()) {
                for (const UnitItem& item : in->unitChoices) unitNamed(*in->held, item.symbol);
                if (choiceIndex(*in, in->declaredUnit) < 0)
                    throw std::logic_error("the unit box of " + in->name.toStdString() + " lacks its start unit");
            }
        }
        if (const auto* r = std::get_if<Result>(&c); r && r->held && !r->declaredUnit.isEmpty())
            unitNamed(*r->held, r->declaredUnit);
        if (const auto* combo = std::get_if<Combo>(&c); combo && combo->held) unitChoiceOf(*combo);
        if (const auto* radio = std::get_if<Radio>(&c); radio && radio->held) unitChoiceOf(*radio);
    });
}

QString reportedUnit(const Result& r) {
    return r.unit.isEmpty() && r.siDigits == 0 && !r.unitInValue ? r.declaredUnit : r.unit;
}

}  // namespace tx::form
