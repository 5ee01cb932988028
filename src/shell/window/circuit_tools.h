#pragma once
// The main window's Tools menu: Component Stress and Tolerance on the hosted calculator's
// designed circuit, each enabled while the calculator has one (Tolerance for a passive ladder
// filter only), and their two dialogs.
#include <QObject>
#include <QPointer>

class QAction;
class QMenuBar;
class QWidget;

namespace tx {

class TStressDialog;
class TToleranceDialog;

class CircuitTools final : public QObject {
    Q_OBJECT
public:
    // Adds the menu to `bar`; the dialogs are children of `window`.
    CircuitTools(QWidget* window, QMenuBar* bar);

    // The frame now hosted (none while nothing is): its title names the dialogs. A change of
    // calculator closes them.
    void host(QWidget* frame, const QString& title);

    // Whether a tolerance run is under way.
    bool busy() const;

private:
    void refresh();
    void ComponentStress1Click();
    void Tolerance1Click();

    QWidget* window_;
    QPointer<QWidget> frame_;
    QString title_;
    QAction* ComponentStress1;
    QAction* Tolerance1;
    TStressDialog* frmStress = nullptr;  // built when first asked for
    TToleranceDialog* frmTolerance = nullptr;
};

}  // namespace tx
