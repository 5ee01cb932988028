// The line calculators as a user drives them: line impedance, custom open-wire lines, the
// matching section and SWR. Worked examples as printed, the first bad input of each frame,
// what each choice shows and hides, and the values that outlive a frame.
#include "gui/drive_helpers.h"

#include <gtest/gtest.h>

namespace tx::test {
namespace {

const QStringList kTLImpResults{"lbltl_zo", "lbltl_vf", "lbltl_e"};
const QStringList kLineBoxes{"gbcoax", "gbparallel", "gbSheild", "gbmicro"};

QList<bool> visibility(const QJsonObject& out, const QStringList& names) {
    QList<bool> visible;
    for (const QString& name : names) visible << control(out, name)["visible"].toBool();
    return visible;
}

TEST(LineImpedanceFrame, ComputesTheWorkedValues) {
    const struct {
        const char* steps;
        QStringList results;
    } cases[] = {
        {R"([{"select": {"gblt_linetype": 0}}, {"select": {"RadioGroup3": 0}},
             {"set": {"edTL_coax_id": "1", "edTL_coax_od": "3.5"}}, {"click": "btnTL_coax_compute"}])",
         {"60.07 ohms", "0.80", "1.56"}},
        // Without a coax type the line type's 0.8 holds; a type overrides it ...
        {R"([{"select": {"gblt_linetype": 0}}, {"set": {"edTL_coax_id": "1", "edTL_coax_od": "3.5"}},
             {"click": "btnTL_coax_compute"}])",
         {"60.07 ohms", "0.80", "1.56"}},
        {R"([{"select": {"gblt_linetype": 0}}, {"select": {"RadioGroup3": 1}},
             {"set": {"edTL_coax_id": "2", "edTL_coax_od": "2"}}, {"click": "btnTL_coax_compute"}])",
         {"0.00 ohms", "0.66", "2.30"}},
        // ... until the line type is chosen again.
        {R"([{"select": {"gblt_linetype": 0}}, {"select": {"RadioGroup3": 1}}, {"select": {"gblt_linetype": 0}},
             {"set": {"edTL_coax_id": "1", "edTL_coax_od": "3.5"}}, {"click": "btnTL_coax_compute"}])",
         {"60.07 ohms", "0.80", "1.56"}},
        {R"([{"select": {"gblt_linetype": 1}}, {"set": {"edTL_par_dia": "1", "edTL_par_space": "6"}},
             {"click": "btntl_parallel_compute"}])",
         {"297.14 ohms", "1.00", "1.00"}},
        {R"([{"select": {"gblt_linetype": 2}}, {"set": {"edTL_sh_id": "1", "edTL_sh_od": "4", "edTL_sh_sp": "6"}},
             {"click": "btnTL_Shield_Compute"}])",
         {"146.66 ohms", "0.80", "1.56"}},
        // Microstrip (the exponent of the published fit, 1.735 er^-0.0724): 2.5 at first use.
        {R"([{"select": {"gblt_linetype": 3}}, {"set": {"edTL_pc_th": "1.6", "edTL_PC_w": "4.4"}},
             {"click": "btntl_micro_compute"}])",
         {"51.09 ohms", "1.00", "2.50"}},
        {R"([{"select": {"gblt_linetype": 3}}, {"click": "RadioButton1"},
             {"set": {"edTL_pc_th": "1.6", "edTL_PC_w": "4.4"}}, {"click": "btntl_micro_compute"}])",
         {"37.59 ohms", "1.00", "4.80"}},
    };
    for (const auto& c : cases) {
        const auto out = drive("Transmission Line Impedance", steps(c.steps));
        EXPECT_TRUE(messageTexts(out).isEmpty()) << c.steps;
        EXPECT_EQ(texts(out, kTLImpResults), c.results) << c.steps;
    }
}

TEST(LineImpedanceFrame, ShowsOneLineTypeBoxAtATime) {
    const auto start = drive("Transmission Line Impedance", {});
    EXPECT_EQ(visibility(start, kLineBoxes), QList<bool>({false, false, false, false}));
    EXPECT_EQ(texts(start, kTLImpResults), QStringList(3, "00"));
    EXPECT_EQ(control(start, "gblt_linetype")["index"].toInt(), -1);
    EXPECT_EQ(control(start, "RadioGroup3")["index"].toInt(), -1);
    for (int item = 0; item < 4; ++item) {
        const auto out = drive("Transmission Line Impedance",
                               {QJsonObject{{"select", QJsonObject{{"gblt_linetype", (item + 1) % 4}}}},
                                QJsonObject{{"select", QJsonObject{{"gblt_linetype", item}}}}});
        QList<bool> expected(4, false);
        expected[item] = true;
        EXPECT_EQ(visibility(out, kLineBoxes), expected) << item;
    }
}

TEST(LineImpedanceFrame, TheBoardOutlivesTheFrameWhoseButtonsStartUnchecked) {
    const auto out = drive("Transmission Line Impedance", steps(R"([
        {"select": {"gblt_linetype": 3}}, {"click": "RadioButton1"}, {"new": true},
        {"select": {"gblt_linetype": 3}}, {"set": {"edTL_pc_th": "1.6", "edTL_PC_w": "4.4"}},
        {"click": "btntl_micro_compute"}])"));
    EXPECT_EQ(texts(out, kTLImpResults), QStringList({"37.59 ohms", "1.00", "4.80"}));
    EXPECT_FALSE(control(out, "RadioButton1")["checked"].toBool());
    EXPECT_FALSE(control(out, "RadioButton2")["checked"].toBool());
}

TEST(LineFrames, TheFirstBadInputIsReportedAndFocused) {
    const struct {
        const char* calculator;
        const char* steps;
        QString message, focus;
    } cases[] = {
        {"Transmission Line Impedance",
         R"([{"select": {"gblt_linetype": 0}}, {"set": {"edTL_coax_id": "", "edTL_coax_od": ""}}, {"click": "btnTL_coax_compute"}])",
         "Inner Diameter is not a numerical value, try again", "edTL_coax_id"},
        {"Transmission Line Impedance",
         R"([{"select": {"gblt_linetype": 0}}, {"set": {"edTL_coax_id": "1", "edTL_coax_od": "3,5"}}, {"click": "btnTL_coax_compute"}])",
         "Outer Diameter is not a numerical value, try again", "edTL_coax_od"},
        {"Transmission Line Impedance",
         R"([{"select": {"gblt_linetype": 1}}, {"set": {"edTL_par_dia": "x", "edTL_par_space": "x"}}, {"click": "btntl_parallel_compute"}])",
         "Diameter is not a numerical value, try again", "edTL_par_dia"},
        {"Transmission Line Impedance",
         R"([{"select": {"gblt_linetype": 1}}, {"set": {"edTL_par_dia": "1", "edTL_par_space": ""}}, {"click": "btntl_parallel_compute"}])",
         "Spacing is not a numerical value, try again", "edTL_par_space"},
        {"Transmission Line Impedance",
         R"([{"select": {"gblt_linetype": 2}}, {"set": {"edTL_sh_id": "a", "edTL_sh_od": "4", "edTL_sh_sp": "6"}}, {"click": "btnTL_Shield_Compute"}])",
         "Inner diameter is not a numerical value, try again", "edTL_sh_id"},
        {"Transmission Line Impedance",
         R"([{"select": {"gblt_linetype": 2}}, {"set": {"edTL_sh_id": "1", "edTL_sh_od": "", "edTL_sh_sp": "6"}}, {"click": "btnTL_Shield_Compute"}])",
         "Outer diameter is not a numerical value, try again", "edTL_sh_od"},
        {"Transmission Line Impedance",
         R"([{"select": {"gblt_linetype": 2}}, {"set": {"edTL_sh_id": "1", "edTL_sh_od": "4", "edTL_sh_sp": "6 mm"}}, {"click": "btnTL_Shield_Compute"}])",
         "Spacing is not a numerical value, try again", "edTL_sh_sp"},
        {"Transmission Line Impedance",
         R"([{"select": {"gblt_linetype": 3}}, {"set": {"edTL_pc_th": "", "edTL_PC_w": ""}}, {"click": "btntl_micro_compute"}])",
         "Thickness is not a numerical value, try again", "edTL_pc_th"},
        {"Transmission Line Impedance",
         R"([{"select": {"gblt_linetype": 3}}, {"set": {"edTL_pc_th": "1.6", "edTL_PC_w": "w"}}, {"click": "btntl_micro_compute"}])",
         "Width is not a numerical value, try again", "edTL_PC_w"},
        {"Custom Transmission Lines", R"([{"set": {"edCTL_zo": "300 ohms"}}, {"click": "btnCompute"}])",
         "Impedance is not a numerical value, try again", "edCTL_zo"},
        {"Transmission Line Matching",
         R"([{"set": {"edtlm_rl": "", "edtlm_zx": "", "edtlm_zo": "", "edtlm_freq": "", "edtlm_z1": ""}}, {"click": "tlm_btnCalc"}])",
         "RL is not a numerical value, try again", "edtlm_rl"},
        {"Transmission Line Matching",
         R"([{"set": {"edtlm_rl": "100", "edtlm_zx": "j", "edtlm_zo": "50", "edtlm_freq": "14", "edtlm_z1": "75"}}, {"click": "tlm_btnCalc"}])",
         "ZX is not a numerical value, try again", "edtlm_zx"},
        {"Transmission Line Matching",
         R"([{"set": {"edtlm_rl": "100", "edtlm_zx": "0", "edtlm_zo": "", "edtlm_freq": "14", "edtlm_z1": "75"}}, {"click": "tlm_btnCalc"}])",
         "ZO is not a numerical value, try again", "edtlm_zo"},
        {"Transmission Line Matching",
         R"([{"set": {"edtlm_rl": "100", "edtlm_zx": "0", "edtlm_zo": "50", "edtlm_freq": "14 MHz", "edtlm_z1": "x"}}, {"click": "tlm_btnCalc"}])",
         "Frequency is not a numerical value, try again", "edtlm_freq"},
        {"Transmission Line Matching",
         R"([{"set": {"edtlm_rl": "100", "edtlm_zx": "0", "edtlm_zo": "50", "edtlm_freq": "14", "edtlm_z1": ""}}, {"click": "tlm_btnCalc"}])",
         "Z1 is not a numerical value, try again", "edtlm_z1"},
        {"SWR",
         R"([{"select": {"rgswr_type": 2}}, {"set": {"edswr_Vmax": "", "edswr_Vmin": ""}}, {"click": "bnt_swr_calc"}])",
         "The Maximum value is not a numerical value, try again", "edswr_Vmax"},
        {"SWR", R"([{"set": {"edswr_Vmax": "3", "edswr_Vmin": "2 V"}}, {"click": "bnt_swr_calc"}])",
         "The Minimum value is not a numerical value, try again", "edswr_Vmin"},
    };
    for (const auto& c : cases) {
        const auto out = drive(c.calculator, steps(c.steps));
        EXPECT_EQ(messageTexts(out), QStringList{c.message}) << c.steps;
        EXPECT_EQ(focusName(out), c.focus) << c.steps;
    }
}

// ---- Custom transmission lines ----

const QStringList kCustomResults{"lblCTL_zo", "lblCTL_di", "lblCTL_sp"};

TEST(CustomLineFrame, ComputesTheWorkedSpacings) {
    const struct {
        int conductor;
        const char* zo;
        QStringList results;
    } cases[] = {
        {4, "300", {"300.00 ohms", "0.0800 in", "0.49 in"}},
        {4, "450", {"450.00 ohms", "0.0800 in", "1.71 in"}},
        {0, "300", {"300.00 ohms", "0.2500 in", "1.54 in"}},
        {2, "0", {"0.00 ohms", "0.7500 in", "0.75 in"}},  // the wires touch
    };
    for (const auto& c : cases) {
        const auto out =
            drive("Custom Transmission Lines",
                  {QJsonObject{{"select", QJsonObject{{"rgctl_user", c.conductor}}}},
                   QJsonObject{{"set", QJsonObject{{"edCTL_zo", c.zo}}}}, QJsonObject{{"click", "btnCompute"}}});
        EXPECT_EQ(texts(out, kCustomResults), c.results) << c.conductor << " " << c.zo;
    }
    const auto start = drive("Custom Transmission Lines", {});
    EXPECT_EQ(texts(start, kCustomResults), QStringList(3, "000"));
    EXPECT_EQ(control(start, "rgctl_user")["index"].toInt(), 0);
}

TEST(CustomLineFrame, OtherTakesATypedDiameterWhenTheEditIsLeft) {
    // "Other" shows the edit, focuses it, and keeps the previous diameter until it is left.
    auto out = drive("Custom Transmission Lines", steps(R"([
        {"select": {"rgctl_user": 3}}, {"select": {"rgctl_user": 6}}])"));
    EXPECT_EQ(visibility(out, {"edCTL_di", "lblctl_dia"}), QList<bool>({true, true}));
    EXPECT_EQ(focusName(out), "edCTL_di");
    out = drive("Custom Transmission Lines", steps(R"([
        {"select": {"rgctl_user": 3}}, {"select": {"rgctl_user": 6}}, {"set": {"edCTL_di": "0.5", "edCTL_zo": "300"}},
        {"click": "btnCompute"}])"));
    EXPECT_EQ(controlText(out, "lblCTL_di"), "0.5000 in");
    // A bad diameter: one message, the focus back, the previous diameter kept.
    out = drive("Custom Transmission Lines", steps(R"([
        {"select": {"rgctl_user": 3}}, {"select": {"rgctl_user": 6}}, {"set": {"edCTL_di": "half", "edCTL_zo": "300"}},
        {"leave": "edCTL_di"}])"));
    EXPECT_EQ(messageTexts(out), QStringList{"User diameter is not a numerical value, try again"});
    EXPECT_EQ(focusName(out), "edCTL_di");
    out = drive("Custom Transmission Lines", steps(R"([
        {"select": {"rgctl_user": 3}}, {"select": {"rgctl_user": 6}}, {"set": {"edCTL_di": "half", "edCTL_zo": "300"}},
        {"leave": "edCTL_di"}, {"set": {"edCTL_di": "0.102"}}, {"click": "btnCompute"}])"));
    EXPECT_EQ(messageTexts(out).size(), 1);
    EXPECT_EQ(controlText(out, "lblCTL_di"), "0.1020 in");
    // Choosing another conductor while the edit holds a bad text hides it with one message.
    out = drive("Custom Transmission Lines", steps(R"([
        {"select": {"rgctl_user": 6}}, {"set": {"edCTL_di": "half"}}, {"select": {"rgctl_user": 1}}])"));
    EXPECT_EQ(messageTexts(out), QStringList{"User diameter is not a numerical value, try again"});
    EXPECT_EQ(visibility(out, {"edCTL_di", "lblctl_dia"}), QList<bool>({false, false}));
}

TEST(CustomLineFrame, TheDiameterOutlivesTheFrame) {
    const auto out = drive("Custom Transmission Lines", steps(R"([
        {"select": {"rgctl_user": 4}}, {"new": true}, {"set": {"edCTL_zo": "300"}}, {"click": "btnCompute"}])"));
    EXPECT_EQ(control(out, "rgctl_user")["index"].toInt(), 0);
    EXPECT_EQ(texts(out, kCustomResults), QStringList({"300.00 ohms", "0.0800 in", "0.49 in"}));
}

// ---- Transmission line matching ----

const QStringList kTlmResults{"LBLtlm_Freq", "lblTLM_L1ft", "lblTLM_L2ft", "lblTLM_L1deg", "lblTLM_L2Deg"};

QJsonObject tlmInputs(const QString& rl, const QString& z1, const QString& xl = "0") {
    return {
        {"set",
         QJsonObject{{"edtlm_rl", rl}, {"edtlm_zx", xl}, {"edtlm_zo", "50"}, {"edtlm_freq", "14"}, {"edtlm_z1", z1}}}};
}

TEST(LineMatchingFrame, DesignsTheWorkedSections) {
    const QJsonObject polyethylene{{"select", QJsonObject{{"rgtlm_linetype", 1}}}};
    const QJsonObject calc{{"click", "tlm_btnCalc"}};
    // Before any line type in the program's run the velocity factor is 0: no length in feet.
    auto out = drive("Transmission Line Matching", {tlmInputs("100", "75"), calc});
    EXPECT_EQ(texts(out, kTlmResults), QStringList({"14.00", "0.000", "0.000", "14.96", "58.05"}));
    out = drive("Transmission Line Matching", {polyethylene, tlmInputs("100", "75"), calc});
    EXPECT_EQ(texts(out, kTlmResults), QStringList({"14.00", "1.928", "7.480", "14.96", "58.05"}));
    out = drive("Transmission Line Matching", {polyethylene, tlmInputs("25", "75"), calc});
    // A load below Z0: the section sits half a wave further on than the negative principal value.
    EXPECT_EQ(texts(out, kTlmResults), QStringList({"14.00", "13.525", "7.480", "104.96", "58.05"}));
}

TEST(LineMatchingFrame, RefusesASectionThatCannotMatch) {
    // Z1 below sqrt(rho) Z0, and reactive loads whose SWR on Z0 exceeds (Z1 / Z0)^2 (30 + j40
    // has SWR 3 on 50 ohms, above 2.25), which showed NAN in every result.
    const struct { const char *rl, *xl, *z1; } cases[] = {{"100", "0", "60"}, {"30", "40", "75"}, {"100", "50", "75"}};
    for (const auto& c : cases) {
        const auto out =
            drive("Transmission Line Matching", {QJsonObject{{"select", QJsonObject{{"rgtlm_linetype", 1}}}},
                                                 tlmInputs("100", "75"), QJsonObject{{"click", "tlm_btnCalc"}},
                                                 tlmInputs(c.rl, c.z1, c.xl), QJsonObject{{"click", "tlm_btnCalc"}}});
        EXPECT_EQ(messageTexts(out), QStringList{"Select another value of surge impeadence for this matching section"})
            << c.rl << " + j" << c.xl;
        EXPECT_EQ(focusName(out), "edtlm_z1");
        EXPECT_EQ(controlText(out, "edtlm_z1"), "");
        EXPECT_EQ(texts(out, kTlmResults), QStringList({"14.00", "1.928", "7.480", "14.96", "58.05"}));
    }
}

TEST(LineMatchingFrame, OtherShowsAndTakesTheVelocityFactor) {
    auto out = drive("Transmission Line Matching", {});
    EXPECT_EQ(visibility(out, {"edtlm_vf", "lbltlm_vf"}), QList<bool>({false, false}));
    EXPECT_EQ(texts(out, kTlmResults), QStringList(5, "0"));
    out = drive("Transmission Line Matching", steps(R"([
        {"select": {"rgtlm_linetype": 1}}, {"click": "tlm_btnCalc"}, {"select": {"rgtlm_linetype": 4}}])"));
    EXPECT_EQ(visibility(out, {"edtlm_vf", "lbltlm_vf"}), QList<bool>({true, true}));
    EXPECT_EQ(controlText(out, "edtlm_vf"), "0.66");
    EXPECT_NE(focusName(out), "edtlm_vf");  // the choice moves no focus
    out = drive("Transmission Line Matching",
                {QJsonObject{{"select", QJsonObject{{"rgtlm_linetype", 4}}}},
                 QJsonObject{{"set", QJsonObject{{"edtlm_vf", "0.5"}}}}, QJsonObject{{"leave", "edtlm_vf"}},
                 tlmInputs("100", "75"), QJsonObject{{"click", "tlm_btnCalc"}}});
    EXPECT_EQ(texts(out, kTlmResults), QStringList({"14.00", "1.461", "5.667", "14.96", "58.05"}));
    out = drive("Transmission Line Matching", steps(R"([
        {"select": {"rgtlm_linetype": 4}}, {"set": {"edtlm_vf": "fast"}}, {"leave": "edtlm_vf"}])"));
    EXPECT_EQ(messageTexts(out), QStringList{"Velocity Factor is not a numerical value, try again"});
    EXPECT_EQ(focusName(out), "edtlm_vf");
    out = drive("Transmission Line Matching",
                steps(R"([{"select": {"rgtlm_linetype": 4}}, {"select": {"rgtlm_linetype": 0}}])"));
    EXPECT_EQ(visibility(out, {"edtlm_vf", "lbltlm_vf"}), QList<bool>({false, false}));
}

TEST(LineMatchingFrame, TheVelocityFactorOutlivesTheFrame) {
    const auto out = drive("Transmission Line Matching",
                           {QJsonObject{{"select", QJsonObject{{"rgtlm_linetype", 1}}}}, QJsonObject{{"new", true}},
                            tlmInputs("100", "75"), QJsonObject{{"click", "tlm_btnCalc"}}});
    EXPECT_EQ(control(out, "rgtlm_linetype")["index"].toInt(), -1);
    EXPECT_EQ(texts(out, kTlmResults), QStringList({"14.00", "1.928", "7.480", "14.96", "58.05"}));
}

// ---- SWR ----

TEST(SwrFrame, ComputesFromEachPairAndFollowsTheType) {
    const struct {
        int type;
        const char *first, *second;
        QString result, firstPrompt, secondPrompt;
    } cases[] = {
        {0, "30", "20", "The SWR is 1.50:1", "Enter maximum line voltage Vmax", "Enter minimum line voltage Vmin"},
        {1, "2", "3", "The SWR is 1.50:1", "Enter maximum line current Imax", "Enter minimum line current Imin"},
        {2, "100", "10", "The SWR is 1.92:1", "Enter forward power in Watts Pf", "Enter reverse power in Watts Pr"},
        {2, "100", "100", "The SWR is INF:1", "Enter forward power in Watts Pf", "Enter reverse power in Watts Pr"},
        {3, "50", "50", "The SWR is 1.00:1", "Enter the load impedance ZLoad", "Enter the Line Impedance ZLine"},
    };
    for (const auto& c : cases) {
        const auto out =
            drive("SWR", {QJsonObject{{"set", QJsonObject{{"edswr_Vmax", c.first}, {"edswr_Vmin", c.second}}}},
                          QJsonObject{{"select", QJsonObject{{"rgswr_type", c.type}}}},
                          QJsonObject{{"click", "bnt_swr_calc"}}});
        EXPECT_EQ(controlText(out, "lblSWR"), c.result) << c.type;
        EXPECT_EQ(texts(out, {"lblSWR_Vmax", "lblswr_Vmin"}), QStringList({c.firstPrompt, c.secondPrompt}));
        EXPECT_EQ(texts(out, {"edswr_Vmax", "edswr_Vmin"}), QStringList({c.first, c.second}));  // kept
    }
    const auto start = drive("SWR", {});
    EXPECT_EQ(controlText(start, "lblSWR"), "SWR");
    EXPECT_EQ(control(start, "rgswr_type")["index"].toInt(), 0);
}

QJsonArray operator+(QJsonArray first, const QJsonArray& second) {
    for (const auto& step : second) first.append(step);
    return first;
}

QJsonArray plusClick(QJsonArray steps, const QString& button) {
    steps.append(QJsonObject{{"click", button}});
    return steps;
}

QJsonArray plusSteps(QJsonArray steps, int type) {
    steps.append(QJsonObject{{"select", QJsonObject{{"rgpcb_type", type}}}});
    return steps;
}

// ---- PCB transmission lines ----

const QStringList kPcbResults{"lblpcb_z0", "lblpcb_eeff", "lblpcb_delay", "lblpcb_quarter"};
const QStringList kPcbCoupledResults{"lblpcb_zeven", "lblpcb_zodd", "lblpcb_zdiff", "lblpcb_zcomm"};
const QStringList kPcbPictures{"picpcb_microstrip", "picpcb_stripline", "picpcb_coplanar", "picpcb_grounded_coplanar",
                               "picpcb_coupled"};
const QStringList kPcbInputs{"edpcb_er", "edpcb_h", "edpcb_t", "edpcb_w", "edpcb_s", "edpcb_b", "edpcb_z0", "edpcb_f"};

QJsonArray pcbSteps(int type, const QJsonObject& values, const QStringList& clicks) {
    QJsonArray list{QJsonObject{{"select", QJsonObject{{"rgpcb_type", type}}}}, QJsonObject{{"set", values}}};
    for (const QString& button : clicks) list.append(QJsonObject{{"click", button}});
    return list;
}

TEST(PcbLinesFrame, AnalysesTheStartingMicrostrip) {
    // 3 mm on 1.6 mm of er 4.5, 35 um copper, 1 GHz. The delay and the quarter wave follow
    // from eeff alone: sqrt(3.368) / c = 6.121 ps/mm, c / (4 f sqrt(3.368)) = 40.84 mm.
    const auto out = drive("PCB Transmission Lines", steps(R"([{"click": "btnpcb_analyse"}])"));
    EXPECT_TRUE(messageTexts(out).isEmpty());
    EXPECT_EQ(texts(out, kPcbResults), QStringList({"49.66", "3.368", "6.121", "40.84 mm"}));
    EXPECT_FALSE(control(out, "lblpcb_note")["visible"].toBool());
    // A stripline's field lies wholly in the dielectric: eeff is er.
    const auto strip = drive("PCB Transmission Lines", pcbSteps(1, {}, {"btnpcb_analyse"}));
    EXPECT_EQ(controlText(strip, "lblpcb_eeff"), "4.500");
}

TEST(PcbLinesFrame, SynthesisWritesAWidthThatAnalysesBackToTheWantedImpedance) {
    const struct {
        int type;
        const char* wanted;
        double width;  // mm
        QString shownBy = "lblpcb_z0";
    } cases[] = {
        {0, "50", 2.966}, {1, "50", 0.6451}, {2, "50", 2.865}, {3, "50", 1.606}, {4, "100", 0.9989, "lblpcb_zdiff"},
    };
    for (const auto& c : cases) {
        const QString wanted = QString(c.wanted) + ".00";
        const auto synthesised =
            drive("PCB Transmission Lines", pcbSteps(c.type, {{"edpcb_z0", c.wanted}}, {"btnpcb_synth"}));
        EXPECT_TRUE(messageTexts(synthesised).isEmpty()) << c.type;
        EXPECT_NEAR(controlText(synthesised, "edpcb_w").toDouble(), c.width, 5e-4 * c.width) << c.type;
        EXPECT_EQ(controlText(synthesised, c.shownBy), wanted) << c.type;
        // The width is written whole, so that analysing it gives the wanted impedance again.
        const auto analysed = drive("PCB Transmission Lines",
                                    pcbSteps(c.type, {{"edpcb_z0", c.wanted}}, {"btnpcb_synth", "btnpcb_analyse"}));
        EXPECT_EQ(controlText(analysed, c.shownBy), wanted) << c.type;
    }
}

TEST(PcbLinesFrame, CoupledLinesShowBothModesAndThePairImpedances) {
    const auto out = drive("PCB Transmission Lines", pcbSteps(4, {}, {"btnpcb_analyse"}));
    // Zdiff = 2 Z0o, Zcomm = Z0e / 2; the pair's impedance sqrt(61.53 * 33.47) = 45.38.
    EXPECT_EQ(texts(out, kPcbCoupledResults), QStringList({"61.53", "33.47", "66.94", "30.77"}));
    EXPECT_EQ(texts(out, kPcbResults), QStringList({"45.38", "3.628 / 2.941", "6.353 / 5.721", "39.35 mm / 43.70 mm"}));
    // Another line type clears what the pair showed and hides its rows.
    const auto after = drive("PCB Transmission Lines", plusSteps(pcbSteps(4, {}, {"btnpcb_analyse"}), 0));
    EXPECT_EQ(texts(after, kPcbResults), QStringList(4, ""));
    for (const QString& name : kPcbCoupledResults)
        EXPECT_FALSE(control(after, name)["visible"].toBool()) << name.toStdString();
}

TEST(PcbLinesFrame, AnotherUnitConvertsTheShownValueAndTheLineStaysTheSame) {
    const auto out = drive("PCB Transmission Lines", steps(R"([
        {"select": {"edpcb_h_unit": 1, "edpcb_t_unit": 2, "edpcb_w_unit": 1, "edpcb_f_unit": 3}}])"));
    EXPECT_EQ(texts(out, {"edpcb_h", "edpcb_t", "edpcb_w", "edpcb_f"}),
              QStringList({"62.9921259843", "0.00137795275591", "118.11023622", "1"}));
    EXPECT_EQ(texts(out, kPcbResults), QStringList(4, ""));  // switching computes nothing
    const auto analysed = drive("PCB Transmission Lines", steps(R"([
        {"select": {"edpcb_h_unit": 1, "edpcb_t_unit": 2, "edpcb_w_unit": 1, "edpcb_f_unit": 3}},
        {"click": "btnpcb_analyse"}])"));
    EXPECT_EQ(texts(analysed, kPcbResults), QStringList({"49.66", "3.368", "6.121", "40.84 mm"}));
    // A synthesised width is written in the width's unit: 2.966 mm is 116.8 mil.
    const auto synthesised = drive("PCB Transmission Lines", steps(R"([
        {"select": {"edpcb_w_unit": 1}}, {"click": "btnpcb_synth"}])"));
    EXPECT_NEAR(controlText(synthesised, "edpcb_w").toDouble(), 116.8, 0.05);
}

TEST(PcbLinesFrame, EachLineTypeShowsItsCrossSectionAndOpensOnlyTheInputsItReads) {
    const struct {
        int type;
        QStringList open;
    } cases[] = {
        {0, {"edpcb_er", "edpcb_h", "edpcb_t", "edpcb_w", "edpcb_z0", "edpcb_f"}},
        {1, {"edpcb_er", "edpcb_t", "edpcb_w", "edpcb_b", "edpcb_z0", "edpcb_f"}},
        {2, {"edpcb_er", "edpcb_h", "edpcb_w", "edpcb_s", "edpcb_z0", "edpcb_f"}},
        {3, {"edpcb_er", "edpcb_h", "edpcb_w", "edpcb_s", "edpcb_z0", "edpcb_f"}},
        {4, {"edpcb_er", "edpcb_h", "edpcb_w", "edpcb_s", "edpcb_z0", "edpcb_f"}},
    };
    for (const auto& c : cases) {
        const auto out = drive("PCB Transmission Lines", pcbSteps((c.type + 1) % 5, {}, {}) + pcbSteps(c.type, {}, {}));
        QStringList open;
        for (const QString& name : kPcbInputs)
            if (control(out, name)["enabled"].toBool()) open << name;
        EXPECT_EQ(open, c.open) << c.type;
        QList<bool> pictures(5, false);
        pictures[c.type] = true;
        EXPECT_EQ(visibility(out, kPcbPictures), pictures) << c.type;
        EXPECT_EQ(visibility(out, kPcbCoupledResults), QList<bool>(4, c.type == 4)) << c.type;
    }
    const auto start = drive("PCB Transmission Lines", {});
    EXPECT_EQ(control(start, "rgpcb_type")["index"].toInt(), 0);
    EXPECT_EQ(visibility(start, kPcbPictures), QList<bool>({true, false, false, false, false}));
}

TEST(PcbLinesFrame, BadInputNamesTheFieldFocusesItAndChangesNothingElse) {
    const struct {
        int type;
        QJsonObject values;
        const char* button;
        QString message, focus;
    } cases[] = {
        {0,
         {{"edpcb_h", "1,6"}},
         "btnpcb_analyse",
         "The value entered for Substrate height is not a numerical value. Try again",
         "edpcb_h"},
        {4,
         {{"edpcb_s", ""}},
         "btnpcb_synth",
         "The value entered for Gap is not a numerical value. Try again",
         "edpcb_s"},
        {0, {{"edpcb_er", "0.5"}}, "btnpcb_analyse", "The relative permittivity must be at least 1", "edpcb_er"},
        {0, {{"edpcb_h", "0"}}, "btnpcb_analyse", "The substrate height must be greater than 0", "edpcb_h"},
        {0, {{"edpcb_w", "-1"}}, "btnpcb_analyse", "The width must be greater than 0", "edpcb_w"},
        {0, {{"edpcb_t", "1.6"}}, "btnpcb_synth", "The conductor must be thinner than the substrate", "edpcb_t"},
        {1, {{"edpcb_t", "2"}}, "btnpcb_analyse", "The conductor must be thinner than the ground spacing", "edpcb_t"},
        {2, {{"edpcb_s", "0"}}, "btnpcb_analyse", "The gap must be greater than 0", "edpcb_s"},
        {3, {{"edpcb_z0", "0"}}, "btnpcb_synth", "The impedance must be greater than 0", "edpcb_z0"},
        {0, {{"edpcb_f", "0"}}, "btnpcb_analyse", "The frequency must be greater than 0", "edpcb_f"},
        {0,
         {{"edpcb_z0", "500"}},
         "btnpcb_synth",
         "No width reaches that impedance: this line gives 0.18 to 246.06 ohms with these inputs",
         "edpcb_z0"},
        {4,
         {{"edpcb_z0", "1000"}},
         "btnpcb_synth",
         "No width reaches that impedance: this line gives 3.49 to 361.13 ohms with these inputs",
         "edpcb_z0"},
    };
    for (const auto& c : cases) {
        // Once after a good analysis, so that results stand which the refusal must leave.
        const QJsonArray before = pcbSteps(c.type, {}, {"btnpcb_analyse"}) + pcbSteps(c.type, c.values, {});
        const auto still = drive("PCB Transmission Lines", before);
        const auto out = drive("PCB Transmission Lines", plusClick(before, c.button));
        EXPECT_EQ(messageTexts(out).join("\n").toStdString(), c.message.toStdString());
        EXPECT_EQ(focusName(out), c.focus) << c.message.toStdString();
        EXPECT_EQ(changedControls(still, out), "") << c.message.toStdString();
    }
}

TEST(PcbLinesFrame, OutsideTheTestedRangeTheValuesComeWithANote) {
    const struct {
        int type;
        QJsonObject values;
        bool note;
    } cases[] = {
        {0, {{"edpcb_w", "200"}}, true},  // w/h 125, beyond Hammerstad and Jensen's 100
        {4, {{"edpcb_w", "20"}}, true},   // w/h 12.5, beyond Kirschning and Jansen's 10
        {4, {{"edpcb_s", "0.1"}}, true},  // s/h 0.0625
        {1, {{"edpcb_t", "0.5"}}, true},  // t/b 0.31, beyond Wheeler's 0.25
        {0, {{"edpcb_w", "1"}}, false},
    };
    for (const auto& c : cases) {
        const auto out = drive("PCB Transmission Lines", pcbSteps(c.type, c.values, {"btnpcb_analyse"}));
        EXPECT_TRUE(messageTexts(out).isEmpty());
        EXPECT_EQ(control(out, "lblpcb_note")["visible"].toBool(), c.note) << c.type;
        EXPECT_FALSE(controlText(out, "lblpcb_z0").isEmpty()) << c.type;
    }
    // A line inside the range hides the note again.
    const auto out = drive("PCB Transmission Lines", pcbSteps(0, {{"edpcb_w", "200"}}, {"btnpcb_analyse"}) +
                                                         pcbSteps(0, {{"edpcb_w", "3"}}, {"btnpcb_analyse"}));
    EXPECT_FALSE(control(out, "lblpcb_note")["visible"].toBool());
}

TEST(LineFrames, FollowADecimalCommaLocale) {
    auto out = drive("Transmission Line Matching", steps(R"([
        {"select": {"rgtlm_linetype": 1}},
        {"set": {"edtlm_rl": "100", "edtlm_zx": "0", "edtlm_zo": "50", "edtlm_freq": "14,5", "edtlm_z1": "75"}},
        {"click": "tlm_btnCalc"}, {"select": {"rgtlm_linetype": 4}}])"),
                     "de_DE");
    EXPECT_TRUE(messageTexts(out).isEmpty());
    EXPECT_EQ(texts(out, kTlmResults), QStringList({"14,50", "1,862", "7,222", "14,96", "58,05"}));
    EXPECT_EQ(controlText(out, "edtlm_vf"), "0,66");
    out = drive("SWR", steps(R"([{"set": {"edswr_Vmax": "1.5", "edswr_Vmin": "1"}}, {"click": "bnt_swr_calc"}])"),
                "de_DE");
    EXPECT_EQ(messageTexts(out), QStringList{"The Maximum value is not a numerical value, try again"});
}

}  // namespace
}  // namespace tx::test
