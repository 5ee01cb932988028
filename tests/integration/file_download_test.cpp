// The download dialog against a loopback server: complete transfers, failures that must
// not leave a file under the target name, and the refused close during a transfer.
#include "shell/net/file_download.h"
#include "integration/loopback_server.h"
#include "shell/net/network.h"
#include "shell/services/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace tx::test {
namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QString labelText(const QWidget& dialog, const char* name) { return dialog.findChild<QLabel*>(name)->text(); }

class FileDownloadTest : public ::testing::Test {
protected:
    void TearDown() override { networkTimeouts() = NetworkTimeouts{}; }
    QString target() const { return folder.filePath("setup.bin"); }
    // Names in the folder, so a left-over temporary file shows.
    QStringList folderEntries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    LoopbackServer server;
    QTemporaryDir folder;
    ScopedScriptedDialogs scripted;
    const QByteArray payload = QByteArray(100 * 1024, 'x') + "end";
    const qint64 kCap = payload.size();
};

TEST_F(FileDownloadTest, CompleteTransferFillsTheFileAndTheCounters) {
    server.serve("/files/setup.bin", Route{200, payload, {}, Route::Mode::Chunked, 200});
    TfrmFileDownload dialog;
    ASSERT_TRUE(dialog.DownloadFile(server.url("/files/setup.bin"), target(), kCap));
    EXPECT_EQ(readFile(target()), payload);
    EXPECT_EQ(folderEntries(), QStringList{"setup.bin"});
    EXPECT_EQ(dialog.findChild<QProgressBar*>("ProgressBar1")->value(), 100);
    EXPECT_EQ(labelText(dialog, "lblTotalBytes"), QString::number(payload.size()));
    EXPECT_EQ(labelText(dialog, "lblTransfered"), QString::number(payload.size()));
    EXPECT_EQ(labelText(dialog, "reqFile"), server.url("/files/setup.bin"));
    EXPECT_EQ(labelText(dialog, "lclFile"), target());
    EXPECT_TRUE(scripted->messages().empty());
}

TEST_F(FileDownloadTest, RedirectIsFollowed) {
    server.serve("/old", redirect("/files/setup.bin"));
    server.serve("/files/setup.bin", ok(payload));
    TfrmFileDownload dialog;
    EXPECT_TRUE(dialog.DownloadFile(server.url("/old"), target(), kCap));
    EXPECT_EQ(readFile(target()), payload);
}

// Each failure is reported, gives false, and leaves the earlier file under the target name
// untouched and no temporary file beside it.
TEST_F(FileDownloadTest, FailuresKeepTheOldFileAndLeaveNoPartialFile) {
    struct Case {
        const char* name;
        Route route;
        const char* messagePart;
    };
    const Case cases[] = {
        {"not found", status(404), "404"},
        {"server error", status(500), "500"},
        {"truncated", Route{200, payload, {}, Route::Mode::Truncated, 0}, "setup.bin"},
        {"silent", Route{200, payload, {}, Route::Mode::Silent, 0}, "No answer within 0.3 seconds"},
        {"larger than the cap", ok(payload + "!"), "is larger than 102403 bytes"},
        // A byte every 50 ms keeps the read time-out at bay; the deadline ends it.
        {"dripping", Route{200, payload, {}, Route::Mode::Drip, 50}, "No complete answer within 0.6 seconds"},
    };
    networkTimeouts().requestMs = 300;
    networkTimeouts().downloadTotalMs = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->clear();
        writeFile(target(), "previous version");
        server.serve("/files/setup.bin", c.route);
        TfrmFileDownload dialog;
        EXPECT_FALSE(dialog.DownloadFile(server.url("/files/setup.bin"), target(), kCap));
        EXPECT_EQ(readFile(target()), "previous version");
        EXPECT_EQ(folderEntries(), QStringList{"setup.bin"});
        ASSERT_EQ(scripted->messages().size(), 1u);
        EXPECT_EQ(scripted->messages()[0].kind, "error");
        EXPECT_TRUE(scripted->messages()[0].text.contains(c.messagePart)) << scripted->messages()[0].text.toStdString();
    }
}

TEST_F(FileDownloadTest, FileThatCannotBeCreatedShowsTheDownloadError) {
    server.serve("/files/setup.bin", ok(payload));
    TfrmFileDownload dialog;
    EXPECT_FALSE(dialog.DownloadFile(server.url("/files/setup.bin"), folder.filePath("missing/setup.bin"), kCap));
    ASSERT_EQ(scripted->messages().size(), 1u);
    EXPECT_EQ(scripted->messages()[0].text, "Downoad Error");
    EXPECT_EQ(server.totalRequests(), 0);
}

TEST_F(FileDownloadTest, CloseDuringTheTransferIsRefused) {
    server.serve("/files/setup.bin", Route{200, payload, {}, Route::Mode::Chunked, 800});
    TfrmFileDownload dialog;
    bool visibleAfterClose = false;
    bool finishedDuringTransfer = true;
    QTimer::singleShot(300, &dialog, [&] {
        dialog.close();
        dialog.reject();
        visibleAfterClose = dialog.isVisible();
        finishedDuringTransfer = dialog.finished();
    });
    EXPECT_TRUE(dialog.DownloadFile(server.url("/files/setup.bin"), target(), kCap));
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_FALSE(finishedDuringTransfer);
    EXPECT_EQ(readFile(target()), payload);
}

}  // namespace
}  // namespace tx::test
