// The About box and the version record it reads from the program file.
#include "shell/window/about_box.h"
#include "shell/services/scripted_dialogs.h"
#include "shell/services/version_info.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tx {
namespace {

QString text(const QWidget& box, const char* name) { return box.findChild<QLabel*>(name)->text(); }

// Runs with the program's icon installed, as the main window installs it.
class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setWindowIcon(QIcon(":/icons/tellurix.svg")); }
    void TearDown() override { QApplication::setWindowIcon(QIcon()); }
    ScopedScriptedDialogs scripted;
};

TEST_F(AboutBoxTest, TextsComeFromTheProgramsVersionRecord) {
    const TAboutBox box;
    EXPECT_EQ(text(box, "ProductName"), "Tellurix 4.1");
    EXPECT_EQ(text(box, "Version"), "Versiom: " TELLURIX_PROJECT_VERSION);
    EXPECT_EQ(text(box, "Copyright"), "Copyright (C) 2026 Ostrella");
    EXPECT_EQ(text(box, "Comments"), "RF and radio-amateur calculators");
    EXPECT_EQ(text(box, "LabelOS"), "Operating System: " + TAboutBox::GetOS());
    EXPECT_EQ(text(box, "DataCredit"), "Countries data: GeoNames (www.geonames.org), CC BY 4.0");
    EXPECT_FALSE(box.findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
    EXPECT_TRUE(scripted->messages().empty());
}

TEST_F(AboutBoxTest, WithoutIconOrVersionRecordTheDesignCaptionsStay) {
    QApplication::setWindowIcon(QIcon());
    const TAboutBox withoutIcon;
    EXPECT_EQ(text(withoutIcon, "Version"), "Version");
    EXPECT_TRUE(scripted->messages().empty());

    QApplication::setWindowIcon(QIcon(":/icons/tellurix.svg"));
    const TAboutBox withoutRecord(nullptr, "scv.csv");
    EXPECT_EQ(text(withoutRecord, "ProductName"), "Product Name");
    EXPECT_EQ(text(withoutRecord, "LabelOS"), "LabelOS");
    ASSERT_EQ(scripted->messages().size(), 1u);
    EXPECT_EQ(scripted->messages()[0].text, "The file scv.csv has no version information.");
}

TEST(VersionInfo, RecordOfTheRunningProgram) {
    const TEXEVersionData data = GetEXEVersionData(runningExecutable());
    EXPECT_EQ(data.CompanyName, "Ostrella");
    EXPECT_EQ(data.FileDescription, "Tellurix");
    EXPECT_EQ(data.ProductName, "Tellurix");
    EXPECT_EQ(data.FileVersion, TELLURIX_PROJECT_VERSION);
    EXPECT_EQ(data.ProductVersion, "4.1");
    EXPECT_EQ(data.LegalTrademarks, "");
}

TEST(VersionInfo, UnreadableFileRaises) {
    try {
        GetEXEVersionData("no-such-program");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString(error.what()).startsWith("Cannot read the version information of no-such-program"));
    }
}

}  // namespace
}  // namespace tx
