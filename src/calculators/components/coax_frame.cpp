#include "calculators/components/coax_frame.h"

#include "calculators/components/component_lookup.h"
#include "calculators/kit/frame_controls.h"
#include "core/components/coax_dielectric.h"
#include "data/sqlite_query.h"
#include "shell/frame_kit.h"
#include "widgets/calculator_layout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tx {

TUserCoax::TUserCoax(QWidget* parent) : QWidget(parent) {
    setObjectName("TUserCoax");
    styleFrame(this);
    auto* page = new QVBoxLayout(this);

    auto* typeBox = new QGroupBox("Select Coax Type", this);
    typeBox->setMaximumWidth(420);
    auto* typeLayout = new QVBoxLayout(typeBox);
    cboCoaxType_ = namedComboBox("cboCoaxType", {}, -1, typeBox);
    typeLayout->addWidget(cboCoaxType_);
    page->addWidget(typeBox);

    auto* grid = new QGridLayout;
    const QFont resultFont = frameFont(19, true);
    int row = 0;
    const auto result = [&](const char* name, const char* caption) {
        return addResultRow(grid, row++, name, caption, resultFont, this);
    };
    lblcoax_ohms_ = result("lblcoax_ohms", "Impedance (Ohms):");
    lblcoax_diel_ = result("lblcoax_diel", "Dielectric:");
    lblcoax_vf_ = result("lblcoax_vf", "Veocity Factor:");
    lblcoax_pf_ = result("lblcoax_pf", "Capacictance (pf):");
    lblcoax_od_ = result("lblcoax_od", "Outside Diameter (in):");
    lblcoax_db150_ = result("lblcoax_db150", "Cable Loss 100 FT@150 Mhz (dB):");
    lblcoax_db400_ = result("lblcoax_db400", "Cable Loss 100 FT@400 Mhz (dB):");
    lblcoax_volts_ = result("lblcoax_volts", "Maximum Voltage:");
    lblcoax_shield_ = result("lblcoax_shield", "Sheild Type:");
    grid->setColumnStretch(1, 1);
    page->addLayout(grid);
    page->addStretch(1);

    fillFromQuery(cboCoaxType_, "select Type from CoaxTables", "Type");
    onSelect(cboCoaxType_, [this] { cboCoaxTypeSelect(); });
}

void TUserCoax::cboCoaxTypeSelect() {
    const SqliteQuery& row = openRow("select * from CoaxTables where Type=?1", cboCoaxType_->currentText());
    lblcoax_ohms_->setText(columnText(row, "Impedance"));
    if (const auto dielectric = coaxDielectric(ss(columnText(row, "Dielectric")))) {
        lblcoax_diel_->setText(qs(dielectric->name));
        lblcoax_vf_->setText(qs(dielectric->velocityFactor));
    }
    lblcoax_pf_->setText(columnText(row, "Capacitance"));
    lblcoax_od_->setText(columnText(row, "OD"));
    lblcoax_db150_->setText(columnText(row, "db_150"));
    lblcoax_db400_->setText(columnText(row, "db_400"));
    lblcoax_volts_->setText(columnText(row, "Vmax"));
    lblcoax_shield_->setText(columnText(row, "Shoeld"));
}

}  // namespace tx
