#include "calculators/kit/designed_circuit.h"

#include "core/circuits/designed_circuits.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include <exception>

namespace tx {
namespace {

constexpr const char* kHookName = "designedCircuitHook";

// The registration, a child of the frame so that it goes with it.
class DesignedCircuitHook final : public DesignedCircuitNotice {
public:
    DesignedCircuitHook(QWidget* frame, std::function<DesignedCircuits()> design)
        : DesignedCircuitNotice(frame), design_(std::move(design)) {
        setObjectName(kHookName);
    }
    DesignedCircuits design() const { return design_(); }

    // Watches the frame's controls, once the frame has them all (a base class registers before
    // the frame builds its controls). Queued, so that the frame's own handler has run first.
    void watch() {
        if (watching_) return;
        watching_ = true;
        auto* frame = static_cast<QWidget*>(parent());
        const auto notify = [this] { emit mayHaveChanged(); };
        for (QAbstractButton* b : frame->findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::clicked, this, notify, Qt::QueuedConnection);
        // An edit as a frame reads it: as its text changes, or when it is left.
        for (QLineEdit* e : frame->findChildren<QLineEdit*>()) {
            connect(e, &QLineEdit::textChanged, this, notify, Qt::QueuedConnection);
            e->installEventFilter(this);
        }
        for (QComboBox* c : frame->findChildren<QComboBox*>())
            connect(c, &QComboBox::currentIndexChanged, this, notify, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            QMetaObject::invokeMethod(
                this, [this] { emit mayHaveChanged(); }, Qt::QueuedConnection);
        return DesignedCircuitNotice::eventFilter(watched, event);
    }

private:
    std::function<DesignedCircuits()> design_;
    bool watching_ = false;
};

DesignedCircuitHook* hookOf(const QWidget* frame) {
    return frame ? frame->findChild<DesignedCircuitHook*>(kHookName, Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

DesignedCircuits ladderDesign(const FilterCircuit& ladder, const QString& name) {
    if (!(ladder.frequency > 0)) return {};
    return {{name, filterCircuit(ladder), ladder}};
}

void registerDesignedCircuits(QWidget* frame, std::function<DesignedCircuits()> design) {
    new DesignedCircuitHook(frame, std::move(design));
}

DesignedCircuits designedCircuits(const QWidget* frame) {
    const DesignedCircuitHook* hook = hookOf(frame);
    if (!hook) return {};
    try {
        return hook->design();
    } catch (const std::exception&) {
        return {};
    }
}

DesignedCircuitNotice* designedCircuitNotice(const QWidget* frame) {
    DesignedCircuitHook* hook = hookOf(frame);
    if (hook) hook->watch();
    return hook;
}

}  // namespace tx
