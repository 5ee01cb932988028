#include "shell/net/update_check.h"

#include "core/net/version_compare.h"
#include "shell/net/file_download.h"
#include "shell/net/network.h"
#include "shell/net/signature.h"
#include "shell/services/app_state.h"
#include "shell/services/dialogs.h"
#include "shell/services/version_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <stdexcept>

namespace tx {
namespace {

QString siteFileUrl(const Config& config, const QString& path) {
    QString site = config.siteUrl;
    while (site.endsWith('/')) site.chop(1);
    return site + path;
}

// Why the downloaded installer cannot be trusted; empty when its signature verifies.
QString signatureProblem(const QString& file, const QString& signatureUrl, const QString& publicKeyHex) {
    if (publicKeyHex.trimmed().isEmpty()) return "this build has no update key";
    QByteArray signature;
    try {
        signature = HttpGetBytes(signatureUrl);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    QFile installer(file);
    if (!installer.open(QIODevice::ReadOnly)) return installer.errorString();
    if (!verifyEd25519(installer.readAll(), signature, publicKeyHex)) return "the signature does not match the file";
    return {};
}

void startInstaller(const QString& file) {
    QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner | QFile::ExeUser);
    if (!QProcess::startDetached(file, {}, QFileInfo(file).absolutePath()))
        throw std::runtime_error("Cannot start the installer " + file.toStdString());
}

}  // namespace

bool IsNewVersionAvailable(const Config& config) {
    const QString published = HttpGetString(siteFileUrl(config, "/files/meridan.version"));
    const TEXEVersionData running = GetEXEVersionData(runningExecutable());
    return isNewerVersion(published.toStdString(), running.FileVersion);
}

void RunUpdateCheck(QWidget* form, const Config& config) {
    if (!IsNewVersionAvailable(config)) {
        CenteredMessageDlg(form, "You have the current version", MsgDlgType::Information, 0, MsgDlgButton::OK);
        return;
    }
    if (CenteredMessageDlg(form, "A new version exists.  Would you like to download and install it?",
                           MsgDlgType::Information, 0, MsgDlgButton::Yes | MsgDlgButton::No) == mrYes)
        DownloadAndInstall(form, config);
}

void DownloadAndInstall(QWidget* form, const Config& config) {
    const QString url = siteFileUrl(config, "/files/tellurix_setup.exe");
    const QString folder = app().paths.downloadsFolder;
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath("tellurix_setup.exe");
    if (!TfrmFileDownload(form).DownloadFile(url, file)) return;
    CenteredMessageDlg(form, "Download is complete, Click ok to begin installation. Program will close automatically",
                       MsgDlgType::Confirmation, 0, MsgDlgButton::OK);
    const QString problem = signatureProblem(file, url + ".sig", config.updatePublicKey);
    if (!problem.isEmpty()) {
        QFile::remove(file);
        CenteredMessageDlg(form,
                           "The installer was not started: its signature could not be verified (" + problem +
                               "). The downloaded file has been deleted.",
                           MsgDlgType::Warning, 0, MsgDlgButton::OK);
        return;
    }
    startInstaller(file);
    form->close();
}

}  // namespace tx
