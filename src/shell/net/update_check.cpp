#include "shell/net/update_check.h"

#include "core/net/version_compare.h"
#include "shell/net/file_download.h"
#include "shell/net/network.h"
#include "shell/net/signature.h"
#include "shell/services/app_state.h"
#include "shell/services/dialogs.h"
#include "shell/services/guard.h"
#include "shell/services/shell_service.h"
#include "shell/services/version_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <stdexcept>

namespace tx {
namespace {

// An Ed25519 signature is 64 bytes; anything near the cap is not one.
constexpr qint64 kSignatureCap = kSmallFileCap;

QString siteFileUrl(const Config& config, const QString& path) {
    QString site = config.siteUrl;
    while (site.endsWith('/')) site.chop(1);
    return site + path;
}

// Why the downloaded installer cannot be trusted; empty when its signature verifies.
QString signatureProblem(const QString& file, const QByteArray& signature, const QString& publicKeyHex) {
    QFile installer(file);
    if (!installer.open(QIODevice::ReadOnly)) return installer.errorString();
    if (!verifyEd25519(installer.readAll(), signature, publicKeyHex)) return "the signature does not match the file";
    return {};
}

// The verified release takes over: the installer is started where the program installs
// itself (Windows); elsewhere the package goes to the desktop's package installer, which
// asks the user as for any package, and the program runs nothing it downloaded.
void startInstaller(const QString& file) {
#ifdef Q_OS_WIN
    QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner | QFile::ExeUser);
    if (!QProcess::startDetached(file, {}, QFileInfo(file).absolutePath()))
        throw std::runtime_error("Cannot start the installer " + file.toStdString());
#else
    shell().open(file);
#endif
}

// The end of the install once the signature is known: the installer started, or refused.
void installIfTrusted(QWidget* form, const QString& file, const QString& problem) {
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

}  // namespace

QString updateFileName(const QString& published) {
#ifdef Q_OS_WIN
    Q_UNUSED(published);
    return "tellurix_setup.exe";
#else
    return "tellurix_" + published + "_amd64.deb";
#endif
}

void IsNewVersionAvailable(const Config& config, QObject* context,
                           std::function<void(bool newer, const QString& published, const QString& failure)> done) {
    httpGet(siteFileUrl(config, "/files/meridan.version"), kSmallFileCap, networkTimeouts().totalMs, context,
            [done = std::move(done)](const QByteArray& text, const QString& failure) {
                if (!failure.isEmpty()) return done(false, {}, failure);
                try {
                    const TEXEVersionData running = GetEXEVersionData(runningExecutable());
                    const std::string published = text.trimmed().toStdString();
                    // Rebuilt from its four numbers: the text names a file, and may hold nothing else.
                    const VersionNumber number = parseVersionNumber(published);
                    const QString version =
                        QString("%1.%2.%3.%4").arg(number[0]).arg(number[1]).arg(number[2]).arg(number[3]);
                    done(isNewerVersion(published, running.FileVersion), version, {});
                } catch (const std::exception& error) {
                    done(false, {}, QString::fromUtf8(error.what()));
                }
            });
}

void RunUpdateCheck(QWidget* form, const Config& config, std::function<void()> ended) {
    IsNewVersionAvailable(
        config, form, [form, config, ended](bool newer, const QString& published, const QString& failure) {
            bool handedOn = false;
            guarded([&] {
                if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
                if (!newer) {
                    CenteredMessageDlg(form, "You have the current version", MsgDlgType::Information, 0,
                                       MsgDlgButton::OK);
                } else if (CenteredMessageDlg(form, "A new version exists.  Would you like to download and install it?",
                                              MsgDlgType::Information, 0,
                                              MsgDlgButton::Yes | MsgDlgButton::No) == mrYes) {
                    handedOn = true;
                    DownloadAndInstall(form, config, published, ended);
                }
            });
            if (!handedOn) ended();
        });
}

void DownloadAndInstall(QWidget* form, const Config& config, const QString& published, std::function<void()> ended) {
    const QString name = updateFileName(published);
    const QString url = siteFileUrl(config, "/files/" + name);
    const QString folder = app().paths.downloadsFolder;
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(name);
    if (!TfrmFileDownload(form).DownloadFile(url, file, kInstallerCap)) return ended();
    CenteredMessageDlg(form, "Download is complete, Click ok to begin installation. Program will close automatically",
                       MsgDlgType::Confirmation, 0, MsgDlgButton::OK);
    if (config.updatePublicKey.trimmed().isEmpty()) {
        guarded([&] { installIfTrusted(form, file, "this build has no update key"); });
        return ended();
    }
    httpGet(url + ".sig", kSignatureCap, networkTimeouts().totalMs, form,
            [form, file, key = config.updatePublicKey, ended](const QByteArray& signature, const QString& failure) {
                guarded([&] {
                    installIfTrusted(form, file, failure.isEmpty() ? signatureProblem(file, signature, key) : failure);
                });
                ended();
            });
}

}  // namespace tx
