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
    if (!in.held) return;
    unitNamed(*in.held, in.declaredUnit);
    if (!box) return;
    const int start = choiceIndex(in, in.declaredUnit);
    if (start < 0) throw std::logic_error("the unit box of " + in.name.toStdString() + " lacks its start unit");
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

QString reportedUnit(const Result& r) { return r.unit.isEmpty() && r.siDigits == 0 ? r.declaredUnit : r.unit; }

}  // namespace tx::form
