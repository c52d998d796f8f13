/*
 * Brings the audio software of two headset models up to date by reading system state, launching
 * installers and joining their results into one restart signal. runStep picks the path from the
 * device name: zw5Step handles two components, a kernel driver installed by an asynchronous
 * pnputil process and an APO installer that is waited for, while zw1Step compares a registered
 * sound package with the shipped one and may uninstall before installing. Nothing found on the
 * system is cached, so each step looks again and a failed installation is retried by the next one.
 * The two running flags keep a repeated step from launching a second process of the same kind, and
 * the processes clear them from their end signals. ZW5 results meet in confirmDriverComponent,
 * whereas a finished ZW1 installer emits the signal itself.
 */
#include "device/audiodriverinstaller.h"

#include "device/devicelog.h"
#include "platform/os/audiodriverplatform.h"
#include "platform/os/safepath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{

// Start of the recursive search in findApoHardwareId; the hive is part of the path because
// registryValue and registryChildKeys get full paths.
const QString kApoRoot =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\SWD\\DRIVERENUM");
const QString kServiceKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\TOLVO_ZW5");
// Relative to the application folder, like the APO installer below; both are resolved with
// QDir::filePath at the time of use.
const QString kInf = QStringLiteral("default/AudioDriver/ZW5/DRIVER/TOLVO_ZW5.Inf");
const QString kApoInstaller = QStringLiteral("default/AudioDriver/ZW5/APO/EasyApoInstall.exe");
// Written without the hive, unlike the keys above: readMachineText takes the path below
// HKEY_LOCAL_MACHINE, and the messages add that prefix themselves.
const QString kSoundPackageKey = QStringLiteral("SOFTWARE\\Mervalo");
const QString kSoundPackageUninstallKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Mervalo");
// Value of UIAppName that marks the maker's edition; any other name counts as not registered.
const QString kMakerAppName = QStringLiteral("tolvo.exe");

// Registry value sizes the reads allow, in bytes.
constexpr int kAppNameBufferBytes = 1024;
// Room for 260 UTF-16 units, at two bytes each.
constexpr int kTextBufferBytes = 520;
// The uninstaller's command line buffer, in UTF-16 units with the closing zero.
constexpr int kCommandLineUnits = 520;
// pnputil: installed, a restart completes it.
constexpr int kRebootRequired = 3010;

QString yesNo(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Decodes console output in the system's local encoding. Trimming turns a chunk of bare line ends
// into an empty string, which the callers then leave out of the log.
QString fromLocal8Bit(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes).trimmed();
}

} // namespace

// Shares ownership of the platform layer. The methods use platform() without a null check, so the
// pointer passed here has to be non-null.
AudioDriverInstaller::AudioDriverInstaller(std::shared_ptr<AudioDriverPlatform> platform, QObject *parent)
    : QObject(parent), m_platform(std::move(platform))
{
}

AudioDriverPlatform *AudioDriverInstaller::platform() const
{
    return m_platform.get();
}

// Tests the name before the platform, so a list without these headsets never logs the unsupported
// message. The two tests are independent: a name holding both "ZW5" and "ZW1" runs both steps, ZW5
// first.
void AudioDriverInstaller::runStep(const QString &deviceName)
{
    const bool zw5 = deviceName.contains(QLatin1String("ZW5"));
    const bool zw1 = deviceName.contains(QLatin1String("ZW1"));
    if (!zw5 && !zw1)
        return;
    if (!platform()->isSupported()) {
        // The step may run for many devices and on every rebuild; the flag keeps this message to
        // one per installer object.
        if (!m_unsupportedLogged)
            qCDebug(lcDevice) << "audio driver installation is not supported on this platform";
        m_unsupportedLogged = true;
        return;
    }
    if (zw5)
        zw5Step();
    if (zw1)
        zw1Step(deviceName);
}

// --- ZW5: kernel driver and APO ----------------------------------------------------------------

QString AudioDriverInstaller::kernelDriverFile() const
{
    return platform()->windowsFolder() + QStringLiteral("/System32/drivers/TOLVO_ZW5.sys");
}

// Only the presence of the value counts; its content is not looked at.
bool AudioDriverInstaller::hasServiceImagePath() const
{
    return platform()->registryValue(kServiceKey, QStringLiteral("ImagePath")).isValid();
}

// Windows redirects System32 to the 32-bit folder for a 32-bit process on a 64-bit system, where
// pnputil may not be found. The Sysnative alias leads past that redirection and is visible only to
// such processes, so its existence decides which path to use.
QString AudioDriverInstaller::pnputilPath() const
{
    const QString windows = platform()->windowsFolder();
    const QString sysnative = windows + QStringLiteral("/Sysnative/pnputil.exe");
    return QDir::toNativeSeparators(
        QFileInfo::exists(sysnative) ? sysnative : windows + QStringLiteral("/System32/pnputil.exe"));
}

// Handles the two components independently: a missing INF or a failed pnputil start does not keep
// the APO from being checked. The kernel part only starts a process and confirms later, while the
// APO part confirms before this method returns, so the APO is often confirmed first after a fresh
// installation.
void AudioDriverInstaller::zw5Step()
{
    const bool sysExists = QFileInfo::exists(kernelDriverFile());
    // The registry is asked only when the file is missing; either sign alone is enough to skip the
    // installation.
    const bool serviceExists = !sysExists && hasServiceImagePath();
    const bool kernelPresent = sysExists || serviceExists;
    const bool apoPresent = findApoHardwareId(kApoRoot);

    if (kernelPresent) {
        qCDebug(lcDevice) << "[ZW5 Driver] kernel driver already installed, skip";
        confirmDriverComponent(QStringLiteral("kernel"), false);
    } else {
        qCDebug(lcDevice) << "[ZW5 Driver] kernel driver not detected"
                          << "sys exists:" << sysExists << "service ImagePath exists:" << serviceExists;
        // pnputil runs on after this method returns, and until it is done the driver can still
        // look absent to a new step.
        if (m_kernelInstalling)
            qCDebug(lcDevice) << "[ZW5 Driver] kernel driver installation still running, skip";
        else
            zw5StartKernelDriverInstall(QDir(platform()->applicationFolder()).filePath(kInf));
    }

    if (apoPresent) {
        qCDebug(lcDevice) << "[ZW5 Driver] APO already installed, skip";
        confirmDriverComponent(QStringLiteral("apo"), false);
        return;
    }
    const QString installer = QDir(platform()->applicationFolder()).filePath(kApoInstaller);
    if (!QFileInfo::exists(installer)) {
        qCDebug(lcDevice) << "安装APO程序不存在: " << installer;
        return;
    }
    // Waits for the installer, so the exit code is known here. Both switches go in one string
    // because a shell launch takes its parameters as a single text, unlike the argument lists
    // given to QProcess.
    const bool ok =
        shellExecuteAndWait(QDir::toNativeSeparators(installer), QStringLiteral("/S /quiet"), true);
    qCDebug(lcDevice) << "安装APO程序结果: " << ok;
    // A failed or cancelled run confirms nothing, so no restart is asked for on its account and
    // the next step tries again.
    if (ok)
        confirmDriverComponent(QStringLiteral("apo"), true);
}

// Only launches pnputil; the result arrives in onPnputilFinished. Every early return leaves
// m_kernelInstalling false, so a later step may try again.
void AudioDriverInstaller::zw5StartKernelDriverInstall(const QString &infPath)
{
    const QString appDir = platform()->applicationFolder();
    if (!QFileInfo::exists(infPath)) {
        qCDebug(lcDevice) << "[ZW5 Driver] INF not found:" << infPath << "appDir:" << appDir;
        return;
    }
    const QString pnputil = pnputilPath();
    const QString inf = QDir::toNativeSeparators(infPath);
    qCDebug(lcDevice) << "[ZW5 Driver] start install"
                      << "elevated:" << platform()->isElevated() << "pnputil:" << pnputil
                      << "pnputil exists:" << QFileInfo::exists(pnputil) << "inf:" << inf;

    qCDebug(lcDevice) << "[ZW5 Driver] driver package check, INF catalog name in file:"
                      << "TOLVO_ZW5.cat (from INF)";
    // These files are listed for the log alone: a missing catalog, .sys or certificate does not
    // stop the installation, only a missing INF or pnputil does. On a case-insensitive file system
    // both .cat spellings find the same file.
    const QDir infDir = QFileInfo(infPath).absoluteDir();
    const QStringList files{infPath, infDir.filePath(QStringLiteral("tolvo_zw5.cat")),
                            infDir.filePath(QStringLiteral("TOLVO_ZW5.cat")),
                            infDir.filePath(QStringLiteral("x64/TOLVO_ZW5.sys")),
                            infDir.filePath(QStringLiteral("x64/3E46C8A0.crt"))};
    for (const QString &file : files) {
        const QFileInfo fi(file);
        qCDebug(lcDevice) << "[ZW5 Driver]   file:" << file << "exists:" << yesNo(fi.exists())
                          << "size:" << fi.size();
    }
    logKernelDriverState(QStringLiteral("before install"));

    if (!QFileInfo::exists(pnputil)) {
        qCDebug(lcDevice) << "[ZW5 Driver] pnputil.exe not found, abort install";
        return;
    }

    // /add-driver puts the package into the driver store, and /install also applies it to matching
    // devices.
    const QStringList args{QStringLiteral("/add-driver"), inf, QStringLiteral("/install")};
    qCDebug(lcDevice) << "[ZW5 Driver] launching pnputil with args:" << args;
    bool started = false;
    // There are two kinds of failure: no process object at all, or an object that did not start
    // and still holds the error text. The second is logged before the object is given up for
    // deletion.
    QProcess *process = platform()->startHidden(pnputil, args, false, this, &started);
    if (!process)
        return;
    if (!started) {
        qCDebug(lcDevice) << "[ZW5 Driver] failed to start pnputil"
                          << "error:" << processErrorText(process->error())
                          << "message:" << process->errorString();
        process->deleteLater();
        return;
    }
    // Set only once the process runs, because onPnputilFinished is the one place that clears it;
    // setting it before a failed start would block every later attempt.
    m_kernelInstalling = true;
    qCDebug(lcDevice) << "[ZW5 Driver] pnputil started, pid:" << process->processId();

    // Reading here consumes the output, so onPnputilFinished sees only what came after the last of
    // these calls. Having this as the context object ends the connection when the installer is
    // destroyed.
    connect(process, &QProcess::readyReadStandardOutput, this, [process] {
        const QString out = fromLocal8Bit(process->readAllStandardOutput());
        if (!out.isEmpty())
            qCDebug(lcDevice) << "[ZW5 Driver] pnputil stdout:" << out;
    });
    connect(process, &QProcess::readyReadStandardError, this, [process] {
        const QString err = fromLocal8Bit(process->readAllStandardError());
        if (!err.isEmpty())
            qCDebug(lcDevice) << "[ZW5 Driver] pnputil stderr:" << err;
    });
    // Logs and leaves the clean-up to finished(), which QProcess also emits after a crash.
    connect(process, &QProcess::errorOccurred, this, [process, pnputil, inf](QProcess::ProcessError error) {
        qCDebug(lcDevice) << "[ZW5 Driver] process error" << processErrorText(error)
                          << "message:" << process->errorString() << "pnputil:" << pnputil << "inf:" << inf;
    });
    // The lambda passes the process along, so onPnputilFinished does not depend on sender().
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process](int exitCode, QProcess::ExitStatus status) {
                onPnputilFinished(process, exitCode, status);
            });
}

void AudioDriverInstaller::onPnputilFinished(QProcess *process, int exitCode, QProcess::ExitStatus exitStatus)
{
    // Cleared before anything is confirmed: the confirmation can emit the restart signal, and a
    // slot connected directly then already sees that no installation is running.
    m_kernelInstalling = false;
    const QString out = fromLocal8Bit(process->readAllStandardOutput());
    const QString err = fromLocal8Bit(process->readAllStandardError());
    if (!out.isEmpty())
        qCDebug(lcDevice) << "[ZW5 Driver] pnputil stdout (final):" << out;
    if (!err.isEmpty())
        qCDebug(lcDevice) << "[ZW5 Driver] pnputil stderr (final):" << err;
    qCDebug(lcDevice) << "[ZW5 Driver] install finished"
                      << "exitCode:" << exitCode
                      << "exitStatus:" << (exitStatus == QProcess::NormalExit ? "NormalExit" : "CrashExit")
                      << "processError:" << processErrorText(process->error())
                      << "processErrorString:" << process->errorString() << "pnputil:" << pnputilPath()
                      << "inf:"
                      << QDir::toNativeSeparators(QDir(platform()->applicationFolder()).filePath(kInf));

    // Checked before the exit code, which QProcess defines only for a normal exit.
    if (exitStatus == QProcess::CrashExit) {
        qCDebug(lcDevice)
            << "[ZW5 Driver] pnputil process crashed (exitCode -1 usually means CrashExit on Windows)";
    } else if (exitCode == 0) {
        qCDebug(lcDevice) << "[ZW5 Driver] pnputil returned 0, checking post-install state";
        // Counts as new, so a restart will be asked for once the APO is confirmed too, however the
        // APO got there.
        confirmDriverComponent(QStringLiteral("kernel"), true);
    } else if (exitCode == kRebootRequired) {
        // Installed; the driver starts after the restart that the prompt offers.
        qCDebug(lcDevice) << "[ZW5 Driver] pnputil returned 3010, driver installed, restart required";
        confirmDriverComponent(QStringLiteral("kernel"), true);
    } else {
        qCDebug(lcDevice) << "[ZW5 Driver] pnputil returned non-zero exit code, driver install likely failed";
    }
    // Pairs with the "before install" entry for comparison in the log; the confirmation above
    // rests on the exit code alone.
    logKernelDriverState(QStringLiteral("after install"));
    // The process is still emitting finished() at this point, so it is deleted from the event loop
    // and not directly.
    process->deleteLater();
}

// Joins two results that may come in either order and far apart. Example: the APO is found in
// place (apo, false) and the method returns at the pair check; when pnputil later exits with 0
// (kernel, true), both are confirmed and one is new, so the signal goes out once and all four
// flags are cleared. With false for both, the flags are cleared without a signal.
void AudioDriverInstaller::confirmDriverComponent(const QString &kind, bool isNew)
{
    if (kind == QLatin1String("kernel")) {
        m_kernelConfirmed = true;
        m_kernelNew = isNew;
        qCDebug(lcDevice) << "[ZW5 Driver] kernel driver install confirmed, new:" << yesNo(isNew);
    } else if (kind == QLatin1String("apo")) {
        m_apoConfirmed = true;
        m_apoNew = isNew;
        qCDebug(lcDevice) << "[ZW5 Driver] APO install confirmed, new:" << yesNo(isNew);
    } else {
        // An unknown kind changes nothing and cannot complete a pair.
        return;
    }
    // A lone confirmation stays stored across steps until its partner arrives.
    if (!m_kernelConfirmed || !m_apoConfirmed)
        return;
    if (m_kernelNew || m_apoNew) {
        qCDebug(lcDevice)
            << "[ZW5 Driver] both installed, at least one is new install, emitting restart signal";
        emit audioDriverNeedRestart();
    } else {
        qCDebug(lcDevice) << "[ZW5 Driver] both already installed before, no need to restart";
    }
    // Without this reset, the next single confirmation would find its partner still set from the
    // last round and complete a pair too early.
    m_kernelConfirmed = m_apoConfirmed = m_kernelNew = m_apoNew = false;
}

// For text such as "A\r\nB;C" the result is A, B, C: the empty piece between CR and LF is dropped.
// An invalid or empty value gives an empty list.
QStringList AudioDriverInstaller::hardwareIds(const QVariant &value)
{
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList();
    return value.toString().split(QRegularExpression(QStringLiteral("[\r\n;]")), Qt::SkipEmptyParts);
}

// Searches depth first: the key's own value, then each child with its whole subtree, stopping at
// the first match. A key without the value is not the end of its branch, and one without children
// ends the recursion with false.
bool AudioDriverInstaller::findApoHardwareId(const QString &registryPath)
{
    const QVariant value = platform()->registryValue(registryPath, QStringLiteral("HardwareID"));
    if (value.isValid()) {
        const QString pid = QStringLiteral("PID_%1").arg(QStringLiteral("7204"));
        for (const QString &id : hardwareIds(value)) {
            // An id matches when 7204 occurs anywhere in it, with or without "PID_" in front.
            if (id.contains(pid, Qt::CaseInsensitive) ||
                id.contains(QLatin1String("7204"), Qt::CaseInsensitive)) {
                qCDebug(lcDevice) << "Found ZW5 APO HardwareID at:" << registryPath << value;
                return true;
            }
        }
    }
    for (const QString &child : platform()->registryChildKeys(registryPath)) {
        if (findApoHardwareId(registryPath + QLatin1Char('\\') + child))
            return true;
    }
    return false;
}

// Looks at the same two signs as zw5Step, but reads both every time, so the log shows them side by
// side.
void AudioDriverInstaller::logKernelDriverState(const QString &tag)
{
    const QString sys = kernelDriverFile();
    const QVariant imagePath = platform()->registryValue(kServiceKey, QStringLiteral("ImagePath"));
    qCDebug(lcDevice) << "[ZW5 Driver]" << tag << "sys:" << sys << "exists:" << yesNo(QFileInfo::exists(sys))
                      << "service ImagePath:" << imagePath.toString()
                      << "service key exists:" << imagePath.isValid();
}

QString AudioDriverInstaller::processErrorText(QProcess::ProcessError error)
{
    switch (error) {
    case QProcess::FailedToStart:
        return QStringLiteral("FailedToStart");
    case QProcess::Crashed:
        return QStringLiteral("Crashed");
    case QProcess::Timedout:
        return QStringLiteral("Timedout");
    case QProcess::ReadError:
        return QStringLiteral("ReadError");
    case QProcess::WriteError:
        return QStringLiteral("WriteError");
    default:
        return QStringLiteral("UnknownError");
    }
}

// True has two meanings: with wait set and a process to follow, the program ended with exit code
// 0; otherwise it was merely launched. A launch that failed or was declined at the elevation
// prompt gives false.
bool AudioDriverInstaller::shellExecuteAndWait(const QString &file, const QString &parameters, bool wait)
{
    const AudioDriverPlatform::ShellRun run = platform()->shellExecute(file, parameters, wait);
    if (!run.launched) {
        qCDebug(lcDevice) << "ShellExecuteEx failed or User cancelled UAC.";
        return false;
    }
    if (!wait || !run.hasProcess)
        return true;
    return run.exitCode == 0;
}

// --- ZW1: the Mervalo sound package --------------------------------------------------------------

QString AudioDriverInstaller::localInstallerVersion(const QString &folder, const QString &name)
{
    // Unsorted means that with several matches the file system's order decides which one is used.
    // Folders match too, not only files.
    const QStringList entries =
        QDir(folder).entryList(QStringList{name + QStringLiteral("-*")},
                               QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (entries.isEmpty())
        return QString();
    QString version = entries.first();
    // "ZW1-1.2.3.exe" loses "ZW1-" and then ".exe", leaving "1.2.3".
    version.remove(name + QStringLiteral("-"));
    version.remove(QStringLiteral(".exe"));
    return version;
}

// Three outcomes: an unregistered package is installed directly, a registered one at the shipped
// version is left alone, and one at a different version is uninstalled first and then replaced.
// The uninstaller is waited for, while the installer runs on after the return.
void AudioDriverInstaller::zw1Step(const QString &name)
{
    // A device name becomes one folder name of "default/AudioDriver": nothing that could reach out of it.
    if (!SafePath::isPlainComponent(name, SafePath::DotFiles::Refused)) {
        qCDebug(lcDevice) << "[ZW1] device name cannot name an installer folder, skip:" << name;
        return;
    }
    // A running installer may be changing the very registry values read below, so nothing is
    // judged until it has ended.
    if (m_soundPackageInstalling) {
        qCDebug(lcDevice) << "[ZW1] sound package installation still running, skip";
        return;
    }
    const bool registered = isSoundPackageRegistered();
    const QString folder = platform()->applicationFolder() + QStringLiteral("/default/AudioDriver/") + name;
    const QStringList entries = QDir(folder).entryList(QStringList{name + QStringLiteral("-*")},
                                                       QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    const QString version = localInstallerVersion(folder, name);

    if (!registered) {
        // With no installer shipped the version is empty, the path built is ".../ZW1/ZW1-.exe",
        // and as that file is not there, an empty path reaches runInstallerSilently, which logs
        // and returns.
        runInstallerSilently(soundPackageInstallerPath(name, version));
        return;
    }
    // Keeps a registered package when there is nothing to replace it with. Otherwise the empty
    // version would differ from the installed one and lead to an uninstall.
    if (entries.isEmpty())
        return;
    // Compares text for equality, not for order: an installed 2.0 is replaced by a shipped 1.9. If
    // the installed version cannot be read, a message stands in its place, which does not equal a
    // version number, so the package is replaced as well.
    if (installedSoundPackageVersion() == version)
        return;
    QString error;
    const QString path = soundPackageInstallPath(error);
    if (path.isEmpty()) {
        qCDebug(lcDevice) << "获取安装路径失败：" << error;
        return;
    }
    // cleanPath removes the doubled separator when InstallPath ends in one:
    // "C:/Snd//Uninstall.exe" becomes "C:/Snd/Uninstall.exe".
    const QString uninstaller = QDir::cleanPath(QStringLiteral("%1/Uninstall.exe").arg(path));
    // The new installer starts only after the old package reported a successful removal. After a
    // failure the next step finds the same mismatch and tries again.
    if (runUninstallerSilently(uninstaller, error)) {
        qCDebug(lcDevice) << "卸载程序执行完成，且退出码为0（卸载成功）";
        runInstallerSilently(soundPackageInstallerPath(name, version));
    } else {
        qCDebug(lcDevice) << "卸载失败：" << error;
    }
}

// The flag tells an empty name from one that could not be read: opening, reading and the text type
// must all be right. It is written on every call, so readable must not be null.
QString AudioDriverInstaller::soundPackageAppName(bool wow32, bool *readable)
{
    const AudioDriverPlatform::RegistryText t = platform()->readMachineText(
        kSoundPackageKey, QStringLiteral("UIAppName"),
        wow32 ? AudioDriverPlatform::RegistryView::Wow32 : AudioDriverPlatform::RegistryView::Native64,
        kAppNameBufferBytes);
    *readable = t.openError == 0 && t.readError == 0 && t.isText;
    return *readable ? t.value : QString();
}

// A package may be registered in either registry view. A readable name in the 64-bit view that
// does not match is not final; the 32-bit view is still asked.
bool AudioDriverInstaller::isSoundPackageRegistered()
{
    bool readable = false;
    const QString name64 = soundPackageAppName(false, &readable);
    if (readable) {
        qCDebug(lcDevice) << "64bit UIAppName =" << name64;
        if (name64.compare(kMakerAppName, Qt::CaseInsensitive) == 0)
            return true;
    }
    const QString name32 = soundPackageAppName(true, &readable);
    if (!readable)
        return false;
    qCDebug(lcDevice) << "32bit UIAppName =" << name32;
    return name32.compare(kMakerAppName, Qt::CaseInsensitive) == 0;
}

// Gives the version or, on failure, a message in its place, with nothing to tell them apart. That
// serves the comparison in zw1Step; the result is not fit for use as a version elsewhere.
QString AudioDriverInstaller::installedSoundPackageVersion()
{
    const AudioDriverPlatform::RegistryText t =
        platform()->readMachineText(kSoundPackageUninstallKey, QStringLiteral("DisplayVersion"),
                                    AudioDriverPlatform::RegistryView::Native64, kTextBufferBytes);
    // Code 2 is the missing key and 5 the refused access, as the messages say; other codes are
    // passed on as numbers.
    if (t.openError == 2)
        return QStringLiteral("注册表项不存在: HKEY_LOCAL_MACHINE\\%1").arg(kSoundPackageUninstallKey);
    if (t.openError == 5)
        return QStringLiteral("权限不足：需要以管理员身份运行程序");
    if (t.openError != 0)
        return QStringLiteral("打开注册表失败，错误码: %1").arg(t.openError);
    if (t.readError == 0) {
        const QString version = t.value.trimmed();
        return version.isEmpty() ? QStringLiteral("DisplayVersion 值为空") : version;
    }
    if (t.readError == 2)
        return QStringLiteral("DisplayVersion 键值不存在: HKEY_LOCAL_MACHINE\\%1")
            .arg(kSoundPackageUninstallKey);
    return QStringLiteral("读取 DisplayVersion 失败，错误码: %1").arg(t.readError);
}

// An empty result means failure, and error then holds the reason; on success error is left
// untouched, so callers must test the path and not the text.
QString AudioDriverInstaller::soundPackageInstallPath(QString &error)
{
    const AudioDriverPlatform::RegistryText t =
        platform()->readMachineText(kSoundPackageKey, QStringLiteral("InstallPath"),
                                    AudioDriverPlatform::RegistryView::Native64, kTextBufferBytes);
    if (t.openError == 2) {
        error = QStringLiteral("注册表项不存在: HKEY_LOCAL_MACHINE\\%1").arg(kSoundPackageKey);
        return QString();
    }
    if (t.openError == 5) {
        error = QStringLiteral("权限不足：需要以管理员身份运行程序才能访问 HKEY_LOCAL_MACHINE");
        return QString();
    }
    if (t.openError != 0) {
        error = QStringLiteral("打开注册表失败，错误码: %1").arg(t.openError);
        return QString();
    }
    if (t.readError == 2) {
        error = QStringLiteral("InstallPath 键值不存在: HKEY_LOCAL_MACHINE\\%1").arg(kSoundPackageKey);
        return QString();
    }
    if (t.readError != 0) {
        error = QStringLiteral("读取 InstallPath 失败，错误码: %1").arg(t.readError);
        return QString();
    }
    const QString path = t.value.trimmed();
    // A value of nothing but spaces ends here too, because it was trimmed first.
    if (path.isEmpty())
        error = QStringLiteral("InstallPath 值为空: HKEY_LOCAL_MACHINE\\%1").arg(kSoundPackageKey);
    return path;
}

// For "ZW1" and "1.2" this is default/AudioDriver/ZW1/ZW1-1.2.exe below the application folder.
// The empty result for a missing file is what runInstallerSilently takes as nothing to start.
QString AudioDriverInstaller::soundPackageInstallerPath(const QString &name, const QString &version)
{
    const QString path = platform()->applicationFolder() + QStringLiteral("/default/AudioDriver/") + name +
                         QLatin1Char('/') + QStringLiteral("%1-%2.exe").arg(name, version);
    if (QFileInfo::exists(path))
        return path;
    qCDebug(lcDevice) << "安装程序不存在：" << path;
    return QString();
}

// Returns true only if the uninstaller ran to its end with exit code 0; each other way out fills
// error. The caller installs the new package on the strength of this answer.
bool AudioDriverInstaller::runUninstallerSilently(const QString &uninstallerPath, QString &error)
{
    const QFileInfo fi(uninstallerPath);
    if (!fi.exists()) {
        error = QStringLiteral("卸载程序不存在: %1").arg(uninstallerPath);
        return false;
    }
    if (fi.suffix().toLower() != QLatin1String("exe")) {
        error = QStringLiteral("不是有效的可执行文件: %1").arg(uninstallerPath);
        return false;
    }
    // The quotes keep a path with spaces together as one program name.
    const QString commandLine = QStringLiteral("\"%1\" /S").arg(QDir::toNativeSeparators(uninstallerPath));
    // Quotes, space and switch add 5 units to the path: 514 units make 519 and pass, 515 make 520
    // and are refused, since the closing zero needs the last unit.
    if (commandLine.size() >= kCommandLineUnits) {
        // The system's buffer would cut it short and run something else.
        error = QStringLiteral("卸载程序路径过长: %1").arg(uninstallerPath);
        return false;
    }
    // The fields are checked in the order of the run, because each stage has meaning only if the
    // one before it succeeded.
    const AudioDriverPlatform::HiddenRun run = platform()->runHiddenAndWait(commandLine);
    if (!run.started) {
        error = QStringLiteral("启动卸载程序失败，错误码: %1").arg(run.startError);
        return false;
    }
    if (!run.waited) {
        error = QStringLiteral("等待卸载进程失败，错误码: %1").arg(run.waitError);
        return false;
    }
    if (!run.exitCodeRead) {
        error = QStringLiteral("获取卸载进程退出码失败");
        return false;
    }
    if (run.exitCode != 0) {
        error = QStringLiteral("卸载程序执行完成，但退出码非0（可能卸载失败），退出码: %1").arg(run.exitCode);
        return false;
    }
    return true;
}

// Returns as soon as the installer is started; onInstallerFinished or onInstallerError reports how
// it went. It does not test m_soundPackageInstalling itself, so that check belongs to the caller,
// as in zw1Step.
void AudioDriverInstaller::runInstallerSilently(const QString &installerPath)
{
    if (installerPath.isEmpty()) {
        qCDebug(lcDevice) << "安装程序路径为空，跳过启动";
        return;
    }
    const QFileInfo fi(installerPath);
    // The isFile test matters because a folder named like an installer passes the plain existence
    // check in soundPackageInstallerPath.
    if (!fi.exists() || !fi.isFile()) {
        qCDebug(lcDevice) << "安装程序文件不存在！路径：" << installerPath;
        return;
    }
    const QStringList args{QStringLiteral("/S"), QStringLiteral("/quiet")};
    qCDebug(lcDevice) << "启动静默安装：" << QStringLiteral("\"%1\"").arg(installerPath) << "参数："
                      << args.join(QLatin1Char(' '));
    bool started = false;
    QProcess *process = platform()->startHidden(installerPath, args, true, this, &started);
    if (!process)
        return;
    if (!started) {
        qCDebug(lcDevice) << "安装程序启动失败！错误：" << process->errorString();
        process->deleteLater();
        return;
    }
    // Holds off further ZW1 steps until one of the two slots connected below clears it.
    m_soundPackageInstalling = true;
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &AudioDriverInstaller::onInstallerFinished);
    connect(process, &QProcess::errorOccurred, this, &AudioDriverInstaller::onInstallerError);
    qCDebug(lcDevice) << "安装程序已成功启动，开始静默安装...";
}

// Finds its process through sender(), so it works only as a slot of a QProcess; called directly,
// it returns without touching the flag.
void AudioDriverInstaller::onInstallerFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    auto *process = qobject_cast<QProcess *>(sender());
    if (!process)
        return;
    // Cleared before the restart signal, so a slot connected to it directly does not see an
    // installation still running.
    m_soundPackageInstalling = false;
    qCDebug(lcDevice) << "安装程序运行结束：退出码=" << exitCode << "状态=" << exitStatus;
    if (exitCode != 0) {
        qCDebug(lcDevice) << "驱动安装失败，退出码：" << exitCode;
    } else {
        qCDebug(lcDevice) << "驱动安装成功！";
        // The ZW1 has a single component, so there is no partner to wait for as with the ZW5.
        emit audioDriverNeedRestart();
    }
    process->deleteLater();
}

// After a crash QProcess emits errorOccurred and then finished, so both slots can run for one
// process. Clearing the flag again changes nothing, and a second deleteLater before the deletion
// has no further effect.
void AudioDriverInstaller::onInstallerError(QProcess::ProcessError error)
{
    auto *process = qobject_cast<QProcess *>(sender());
    if (!process)
        return;
    m_soundPackageInstalling = false;
    qCDebug(lcDevice) << "安装程序运行出错：" << process->errorString() << "错误类型："
                      << processErrorText(error);
    process->deleteLater();
}
