#include "calculators/components/wire_awg_frame.h"

#include "calculators/components/component_lookup.h"
#include "calculators/kit/frame_controls.h"
#include "core/components/wire_gauge.h"
#include "core/numbers/numbers.h"
#include "data/sqlite_query.h"
#include "shell/frame_kit.h"
#include "widgets/calculator_layout.h"
#include "widgets/radio_group.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tx {
namespace {

// The data labels and the columns they show, in the order they are set.
struct WireColumn {
    const char* label;
    const char* caption;
    const char* column;
};
constexpr std::array<WireColumn, 9> kWireColumns{{
    {"lblawg_dia_in", "Diameter (in):", "Diameter_Inches"},
    {"lblawg_dia_mm", "Diameter (mm):", "Diameter_mm"},
    {"lblawg_mm2", "Cross Section (mm2):", "mm2"},
    {"lblawg_ohmsft", "Resistance/1000 FT:", "ohms_1000"},
    {"lblawg_ohmsmt", "Resistance/1000 M:", "ohms_km"},
    {"lblawg_ampsW", "Max Current/Wiring (AMPS):", "amps_wiring"},
    {"lblawg_ampsT", "Max Current/Transmission (AMPS):", "amps_power"},
    {"lblawg_freq", "Maximum Frequency:", "max_freq"},
    {"lblawg_force", "Breaking Force:", "break_force"},
}};

QString voltsText(long double volts) { return qs(formatFloat("%.2f", volts)) + " Volts"; }

}  // namespace

TUserWireAWG::TUserWireAWG(QWidget* parent) : QWidget(parent) {
    setObjectName("TUserWireAWG");
    styleFrame(this);
    auto* page = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;

    auto* sizeBox = new QGroupBox("Select Wire Size", this);
    auto* sizeLayout = new QVBoxLayout(sizeBox);
    cboWireAWG_ = namedComboBox("cboWireAWG", {}, -1, sizeBox);
    sizeLayout->addWidget(cboWireAWG_);
    left->addWidget(sizeBox);

    auto* specBox = new QGroupBox("Wire Specifications", this);
    auto* specGrid = new QGridLayout(specBox);
    const QFont resultFont = frameFont(19, true);
    for (int i = 0; i < int(kWireColumns.size()); ++i) {
        dataLabels_[i] = addResultRow(specGrid, i, kWireColumns[i].label, kWireColumns[i].caption, resultFont, specBox);
        dataLabels_[i]->setText(" ");
    }
    lblawg_ohmsft_ = dataLabels_[3];
    specGrid->setColumnStretch(1, 1);
    left->addWidget(specBox);
    left->addStretch(1);
    page->addLayout(left, 3);

    gbCalc_ = new QGroupBox("Voltage Drop Calculator", this);
    gbCalc_->setObjectName("gbCalc");
    auto* calc = new QGridLayout(gbCalc_);
    edawg_V_ = addLabelledEdit(calc, 0, "edawg_V", "Source Voltage", gbCalc_);
    edawg_I_ = addLabelledEdit(calc, 1, "edawg_I", "Load Current (Amps)", gbCalc_);
    edawg_L_ = addLabelledEdit(calc, 2, "edawg_L", "Wire Length", gbCalc_);

    rgawg_uom_ =
        radioGroup("rgawg_uom", "Units", {"Meters", "CM", "MM", "Inches", "Feet"}, int(WireLengthUnit::Feet), gbCalc_);
    calc->addWidget(rgawg_uom_, 3, 0, 1, 2);

    auto* btnawg_compute = namedButton("btnawg_compute", "Compute", gbCalc_);
    calc->addWidget(btnawg_compute, 4, 1);
    lblAWG_drop_ = addResultRow(calc, 5, "lblAWG_drop", "Voltage Drop:", resultFont, gbCalc_);
    lblawg_vload_ = addResultRow(calc, 6, "lblawg_vload", "Voltage at Load:", resultFont, gbCalc_);
    lblAWG_drop_->setText("0");
    lblawg_vload_->setText("0");
    gbCalc_->setEnabled(false);
    page->addWidget(gbCalc_, 2, Qt::AlignTop);

    fillFromQuery(cboWireAWG_, "select AWG from WireTables", "AWG");
    onSelect(cboWireAWG_, [this] { cboWireAWGSelect(); });
    onClick(btnawg_compute, [this] { btnawg_computeClick(); });
}

void TUserWireAWG::cboWireAWGSelect() {
    const SqliteQuery& row = openRow("select * from WireTables where AWG=?1", cboWireAWG_->currentText());
    for (int i = 0; i < int(kWireColumns.size()); ++i) dataLabels_[i]->setText(columnText(row, kWireColumns[i].column));
    gbCalc_->setEnabled(cboWireAWG_->currentIndex() >= 0);
}

void TUserWireAWG::btnawg_computeClick() {
    double volts = 0, amps = 0, length = 0;
    if (!readNumber(edawg_V_, volts, "Source voltage is not a numerical value, try again")) return;
    if (!readNumber(edawg_I_, amps, "Load current is not a numerical value, try again")) return;
    if (!readNumber(edawg_L_, length, "Wire length is not a numerical value, try again")) return;
    const long double ohms = wireResistance(ss(lblawg_ohmsft_->text()));
    const auto unit = static_cast<WireLengthUnit>(selectedIndex(rgawg_uom_));
    const VoltageDrop result = voltageDrop(volts, amps, length, unit, ohms);
    lblAWG_drop_->setText(voltsText(result.drop));
    lblawg_vload_->setText(voltsText(result.load));
}

}  // namespace tx
