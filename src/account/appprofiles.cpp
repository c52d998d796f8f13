/*
 * Keeps a list of programs with the device profiles bound to each, and switches device profiles
 * when the watcher reports which program is in front. Edits made through the list change
 * m_appModel first and then write the whole file from it; changes addressed by a profile id go the
 * other way, rewriting the file and reading the model back from it. A report from the watcher is
 * turned into a row number, or -1 when no row fits, and applyAppBinding() acts on that number.
 * Rows are searched from the top, so the first match wins.
 */
#include "account/appprofiles.h"

#include "account/accountlog.h"
#include "account/appgamemanager.h"
#include "account/profiledevicestate.h"
#include "core/budget.h"
#include "core/qmlpublisher.h"
#include "device/devicehandler.h"
#include "device/deviceinfo.h"
#include "platform/os/atomicfile.h"
#include "platform/tolvodevice/basedevice.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QStandardPaths>

namespace
{
const QString kApps = QStringLiteral("apps");
const QString kDevices = QStringLiteral("devices");

// The time goes into backup names down to the second, so 9:05:07 ends the name in 090507.
// QFile::copy() does not overwrite, so a second backup within the same second fails, and the
// caller stops before touching the bindings file.
QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

// The file as a JSON object, read within its budget; false when it is missing, unreadable or
// unusable, and then *unusable says why when its content is to blame (past its budget, no object).
bool readRoot(const QString &path, QJsonObject *root, Budget::Check *unusable = nullptr)
{
    Budget::Check check;
    const QJsonDocument doc = Budget::readJsonFile(path, Budget::of(Budget::Input::AppBindings), &check);
    if (doc.isObject()) {
        *root = doc.object();
        return true;
    }
    // A missing or unreadable file leaves *unusable as the caller made it, so only bad content
    // gets set aside. A file holding [1, 2] parses without complaint and its check is ok; it is
    // turned into a failed check here, because the callers can only use an object.
    if (unusable && !check.isUnreadable() && QFileInfo::exists(path))
        *unusable = check.ok() ? Budget::Check::failed(Budget::Input::AppBindings,
                                                       QStringLiteral("is not a JSON object"))
                               : check;
    return false;
}

QString textOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// A tracked game's title names the programs that count as that game.
struct AliasGroup {
    // Compared with the whole trimmed title, letter case included.
    QStringList equals;
    // Enough when found anywhere in the title, letter case included.
    QStringList contains;
    // These are compared with a row's appName, through fuzzyComparePaths(), so letter case does
    // not matter here.
    QStringList apps;
};

const QVector<AliasGroup> &aliasGroups()
{
    static const QVector<AliasGroup> groups{
        {{QStringLiteral("VALORANT"), QStringLiteral("无畏契约登录器")},
         {QStringLiteral("无畏契约")},
         {QStringLiteral("VALORANT-Win64-Shipping"), QStringLiteral("aclos-launcher"),
          QStringLiteral("launcher"), QStringLiteral("无畏契约登录器")}},
        {{QStringLiteral("诛仙世界启动器 更新"), QStringLiteral("ZhuxianClient")},
         {QStringLiteral("诛仙世界")},
         {QStringLiteral("ZhuxianClient-Win64-Shipping"), QStringLiteral("ZXSJGame"),
          QStringLiteral("ZXSJLauncher")}},
        {{}, {QStringLiteral("逆水寒")}, {QStringLiteral("GacRunnerNG"), QStringLiteral("LootHoarder")}},
        {{},
         {QStringLiteral("League of Legends"), QStringLiteral("英雄联盟")},
         {QStringLiteral("League of Legends"), QStringLiteral("LeagueClientUx"), QStringLiteral("英雄联盟")}},
        {{},
         {QStringLiteral("崩坏：星穹铁道"), QStringLiteral("Honkai: Star Rail"), QStringLiteral("星穹铁道")},
         {QStringLiteral("StarRail"), QStringLiteral("崩坏：星穹铁道"), QStringLiteral("星穹铁道")}},
    };
    return groups;
}

// Takes the first group that fits, testing a group's whole titles before its parts. "League of
// Legends (TM) Client" contains "League of Legends", so it yields the group whose apps include
// "LeagueClientUx", and a row of that name then counts as the game. Null means the title belongs
// to no group and has to be compared with the row names directly. The title must come in trimmed,
// since spaces at its ends would defeat the whole-title test.
const AliasGroup *groupOf(const QString &trimmedTitle)
{
    for (const AliasGroup &group : aliasGroups()) {
        if (group.equals.contains(trimmedTitle))
            return &group;
        for (const QString &part : group.contains) {
            if (trimmedTitle.contains(part))
                return &group;
        }
    }
    return nullptr;
}
} // namespace

// The device state is kept by reference and asked anew at each use, so bindings are made for
// whatever device is current at that moment. It must therefore outlive this object. The device
// handler is held in a QPointer and may go earlier.
AppProfiles::AppProfiles(QmlPublisher *publisher, DeviceHandler *deviceHandler,
                         std::shared_ptr<ForegroundWindowSource> foregroundWindow, Clock &clock,
                         const ProfileDeviceState &device, QObject *parent)
    : QObject(parent), m_publisher(publisher), m_deviceHandler(deviceHandler), m_device(device),
      m_appModel(new AppModel(nullptr))
{
    m_appGameManager = new AppGameManager(std::move(foregroundWindow), clock, nullptr);
    // Connected before the thread starts: the program in front at start-up is reported at once.
    connect(m_appGameManager, &AppGameManager::sendPath, this, &AppProfiles::onAppPathReported);
    connect(m_appGameManager, &AppGameManager::sendTitle, this, &AppProfiles::onAppTitleReported);
    if (m_publisher)
        m_publisher->publish(QStringLiteral("appmanager"), m_appGameManager);
    // The list is filled before the watcher starts, because a report that finds no rows switches
    // nothing.
    readGameAppConfigs();
    m_appGameManager->start(QThread::InheritPriority);
}

// The watcher and the model are created without a parent, so they are deleted by hand. The
// published pointer is withdrawn first, otherwise the pages could still reach a deleted watcher.
// The watcher goes before the model because the slots it drives read the model.
AppProfiles::~AppProfiles()
{
    if (m_publisher)
        m_publisher->publish(QStringLiteral("appmanager"), nullptr);
    delete m_appGameManager;
    delete m_appModel;
}

void AppProfiles::setSubConfigModel(SubConfigModel *model)
{
    // Updated even when the pointer does not change. A list that has been destroyed already reads
    // as null, so setting null afterwards returns early, and clearing the flag here keeps
    // noteSubConfigModelGone() from announcing that loss later.
    m_subConfigModelSet = model != nullptr;
    if (m_subConfigModel.data() == model)
        return;
    m_subConfigModel = model;
    emit subConfigModelChanged();
}

// deleteBindingConfig() uses this number as the application row, so it has to be set before a
// binding is deleted. It starts at -1, which stands for no row.
void AppProfiles::setAppID(int value)
{
    if (m_appID == value)
        return;
    m_appID = value;
    emit appIDChanged();
}

QString AppProfiles::gameAppConfigsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/configs/game_app_configs.json");
}

bool AppProfiles::fuzzyComparePaths(QString str1, QString str2) const
{
    // Both texts are trimmed, lowered and given forward slashes, then compared whole: "
    // C:\Games\A.exe" equals "c:/games/a.exe", but "A.exe" does not. It also serves for names and
    // window titles. Two paths that differ only in letter case count as the same program, even
    // where the file system keeps them apart.
    const auto normal = [](const QString &s) {
        return s.trimmed().toLower().replace(QLatin1Char('\\'), QLatin1Char('/'));
    };
    return normal(str1) == normal(str2);
}

// A QPointer turns null without any signal when its object is destroyed. The flag remembers that a
// list was set, so a set flag with a null pointer means it went away, and the change is announced
// once. Call this after the rows are removed, since before that the pointer still holds.
void AppProfiles::noteSubConfigModelGone()
{
    // The pages' detail list went with its application row.
    if (m_subConfigModelSet && !m_subConfigModel) {
        m_subConfigModelSet = false;
        emit subConfigModelChanged();
    }
}

// --- Reading and saving ---------------------------------------------------------------------------

void AppProfiles::readGameAppConfigs()
{
    const QString path = gameAppConfigsPath();
    QJsonObject root;
    Budget::Check unusable;
    if (!readRoot(path, &root, &unusable)) {
        if (!unusable.ok())
            Budget::setAside(path, unusable, "ConfigureManager::readGameAppConfigs():");
        return;
    }

    if (root.contains(kApps)) {
        // The old rows go first, so reading again replaces the list instead of adding to it. The
        // detail list the pages hold may belong to one of those rows, hence the check straight
        // after.
        m_appModel->clear();
        noteSubConfigModelGone();
        const QJsonValue apps = root.value(kApps);
        // A value that is not a list is only logged: toArray() then gives an empty array, and the
        // program list ends up empty.
        if (!apps.isArray())
            qCInfo(lcAccount) << "ConfigureManager::readGameAppConfigs(): \"apps\" is not a list";
        for (const QJsonValue &value : apps.toArray()) {
            if (!value.isObject()) {
                qCInfo(lcAccount) << "ConfigureManager::readGameAppConfigs(): skipped an application entry"
                                  << value;
                continue;
            }
            const QJsonObject app = value.toObject();
            auto *bindings = new SubConfigModel();
            // A missing or malformed "devices" value also becomes an empty array, so the program
            // is still listed, just without bindings. Damaged entries are skipped one by one and
            // do not spoil their neighbours.
            for (const QJsonValue &entry : app.value(kDevices).toArray()) {
                if (!entry.isObject()) {
                    qCInfo(lcAccount)
                        << "ConfigureManager::readGameAppConfigs(): skipped a binding entry" << entry;
                    continue;
                }
                const QJsonObject binding = entry.toObject();
                bindings->addConfig(
                    textOf(binding, "deviceName"), binding.value(QLatin1String("deviceType")).toInt(),
                    binding.value(QLatin1String("configID")).toInt(), textOf(binding, "configName"));
            }
            m_appModel->addApp(textOf(app, "appName"), textOf(app, "appIcon"), textOf(app, "appPath"),
                               textOf(app, "windowTitle"), bindings);
        }
        return;
    }

    // The older format binds keyboard profiles only: it waits for a keyboard to be current.
    if (m_device.deviceName().isEmpty() || m_device.deviceType() != 0) {
        // Records that an unconverted file is still on disk. saveGameAppConfigs() looks at this
        // flag and makes a copy before it writes over that file.
        m_gameAppConfigsLoaded = false;
        return;
    }
    // The copy is made before anything is changed. If it fails, neither the model nor the file is
    // touched, since conversion drops fields from the older entries.
    const QString backup = path + QStringLiteral(".old-") + stamp();
    if (!QFile::copy(path, backup)) {
        qCCritical(lcAccount).noquote()
            << QStringLiteral("ConfigureManager::readGameAppConfigs(): cannot keep %1 as %2; "
                              "the older file is not converted")
                   .arg(path, backup);
        return;
    }

    m_appModel->clear();
    noteSubConfigModelGone();
    QJsonArray converted;
    for (const QJsonValue &value : root.value(QStringLiteral("app")).toArray()) {
        if (!value.isObject()) {
            qCInfo(lcAccount) << "ConfigureManager::readGameAppConfigs(): skipped an application entry"
                              << value;
            continue;
        }
        QJsonObject app = value.toObject();
        const int configId = app.value(QLatin1String("keyboardConfigId")).toInt();
        const QString configName = textOf(app, "keyboardName");
        // An entry with keyboardConfigId 3 and keyboardName "FPS" loses these four fields and gets
        // one "devices" element with configID 3, configName "FPS" and the current keyboard's name
        // and type. Both values are read above, before the fields are removed. Other fields stay
        // in the entry as they were.
        for (const char *key : {"configed", "mouseConfigId", "keyboardConfigId", "keyboardName"})
            app.remove(QLatin1String(key));
        app.insert(kDevices, QJsonArray{QJsonObject{{QStringLiteral("deviceName"), m_device.deviceName()},
                                                    {QStringLiteral("deviceType"), m_device.deviceType()},
                                                    {QStringLiteral("configID"), configId},
                                                    {QStringLiteral("configName"), configName}}});
        converted.append(app);
        auto *bindings = new SubConfigModel();
        bindings->addConfig(m_device.deviceName(), m_device.deviceType(), configId, configName);
        m_appModel->addApp(textOf(app, "appName"), textOf(app, "appIcon"), textOf(app, "appPath"),
                           textOf(app, "windowTitle"), bindings);
    }
    // The flag turns true only once the new format is on disk. After a failed write, an earlier
    // false stays, and the next save still backs up the older file.
    if (writeBindingsFile(QJsonObject{{kApps, converted}}, false))
        m_gameAppConfigsLoaded = true;
}

// Creates the folder on first use. The result of mkpath() is not examined, because a missing
// folder makes the write itself fail. With quiet set, the failure is not logged and the caller
// learns of it only from the return value.
bool AppProfiles::writeBindingsFile(const QJsonObject &root, bool quiet)
{
    const QString path = gameAppConfigsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    AtomicFile::Error error;
    if (AtomicFile::write(path, QJsonDocument(root).toJson(QJsonDocument::Indented), &error))
        return true;
    if (!quiet)
        qCCritical(lcAccount).noquote()
            << QStringLiteral("Failed to open file for writing:") << path << error.text;
    return false;
}

void AppProfiles::saveGameAppConfigs()
{
    // An older file still waiting for a keyboard would be lost under the new list: keep it.
    const QString path = gameAppConfigsPath();
    // The backup is needed once: after it succeeds the flag is set, and later saves go straight to
    // writing. If the copy fails, the save is given up, so the file on disk wins over the list in
    // memory.
    if (!m_gameAppConfigsLoaded && QFileInfo::exists(path)) {
        const QString backup = path + QStringLiteral(".old-") + stamp();
        if (!QFile::copy(path, backup)) {
            qCCritical(lcAccount).noquote()
                << QStringLiteral("ConfigureManager::saveGameAppConfigs(): cannot keep %1 as %2; not saved")
                       .arg(path, backup);
            return;
        }
        qCInfo(lcAccount).noquote()
            << QStringLiteral("ConfigureManager::saveGameAppConfigs(): the older bindings file is "
                              "kept as %1")
                   .arg(backup);
        m_gameAppConfigsLoaded = true;
    }
    QJsonArray apps;
    for (const AppConfigInfo &row : m_appModel->apps()) {
        QJsonArray devices;
        // A row without a binding list is still saved, with an empty "devices" array, so the
        // program itself is not lost.
        if (row.config) {
            for (const SubConfigInfo &binding : row.config->bindings())
                devices.append(QJsonObject{{QStringLiteral("deviceName"), binding.deviceName},
                                           {QStringLiteral("deviceType"), binding.deviceType},
                                           {QStringLiteral("configID"), binding.configID},
                                           {QStringLiteral("configName"), binding.configName}});
        }
        apps.append(QJsonObject{{QStringLiteral("appName"), row.appName},
                                {QStringLiteral("appPath"), row.appPath},
                                {QStringLiteral("appIcon"), row.appIcon},
                                {QStringLiteral("windowTitle"), row.windowTitle},
                                {kDevices, devices}});
    }
    writeBindingsFile(QJsonObject{{kApps, apps}}, false);
}

// Works on the file's JSON and leaves the model alone, so fields this code does not know survive
// and the caller has to read the list again. Returns false when the file cannot be read or
// written, in which case the model should stay as it is.
bool AppProfiles::rewriteBindings(int id, const std::function<bool(QJsonObject &)> &fn)
{
    QJsonObject root;
    if (!readRoot(gameAppConfigsPath(), &root))
        return false;
    QJsonArray apps;
    for (const QJsonValue &value : root.value(kApps).toArray()) {
        QJsonObject app = value.toObject();
        QJsonArray devices;
        for (const QJsonValue &entry : app.value(kDevices).toArray()) {
            QJsonObject binding = entry.toObject();
            // All three must agree, because slot ids are only unique within a device: id 2 of one
            // keyboard must not touch id 2 of another.
            const bool matches =
                binding.value(QLatin1String("deviceType")).toInt() == m_device.deviceType() &&
                binding.value(QLatin1String("deviceName")).toString() == m_device.deviceName() &&
                binding.value(QLatin1String("configID")).toInt() == id;
            // fn sees matching bindings only. It may edit the binding in place and return true to
            // keep it, or return false to drop it; bindings that do not match are copied over
            // unchanged.
            if (matches && !fn(binding))
                continue;
            devices.append(binding);
        }
        app.insert(kDevices, devices);
        apps.append(app);
    }
    root.insert(kApps, apps);
    return writeBindingsFile(root, true);
}

void AppProfiles::deleteGameConfigById(int id)
{
    // The list is read again, so a later save cannot bring the dropped bindings back.
    if (rewriteBindings(id, [](QJsonObject &) { return false; }))
        readGameAppConfigs();
}

// The configName in the file is a copy of the profile's name, so a rename has to be carried into
// every program bound to that slot. The model is read again only after the file was rewritten.
void AppProfiles::updateGameConfigName(int id, const QString &name)
{
    if (rewriteBindings(id, [&name](QJsonObject &binding) {
            binding.insert(QStringLiteral("configName"), name);
            return true;
        }))
        readGameAppConfigs();
}

// --- Editing the list -----------------------------------------------------------------------------

void AppProfiles::addGameConfiguration(QString appName, QString appPath, QString appIcon, QString windowTitle,
                                       bool configed)
{
    // The order of icon and path differs between the two calls: this method takes the path first,
    // addApp() the icon. Both are QString, so the compiler would not notice a swap. The new
    // program starts with an empty binding list.
    Q_UNUSED(configed)
    m_appModel->addApp(appName, appIcon, appPath, windowTitle, new SubConfigModel());
    saveGameAppConfigs();
}

void AppProfiles::addGameAppFromFile()
{
    const QString path =
        m_chooseProgram
            ? m_chooseProgram()
            : QFileDialog::getOpenFileName(
                  nullptr, QCoreApplication::translate("ConfigureManager", "选择应用程序"), QString(),
                  QCoreApplication::translate("ConfigureManager", "可执行文件") + QStringLiteral(" (*)"));
    if (path.isEmpty())
        return;
    // The path as picked is compared with the stored paths before any icon work, so picking a
    // listed program again only raises repeatAddGame() and saves nothing.
    for (const AppConfigInfo &row : m_appModel->apps()) {
        if (fuzzyComparePaths(row.appPath, path)) {
            emit repeatAddGame();
            return;
        }
    }
    const QIcon icon = AppGameManager::getFileIcon(path);
    // A launcher link names itself; the program it starts is what the watcher reports.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // For a link /usr/bin/game pointing to /opt/game/run.x86_64 the name is "run", since
    // baseName() stops at the first dot. canonicalFilePath() is empty when the target does not
    // exist, and then the picked path supplies the name. The row still stores the picked path.
    const QString name = QFileInfo(canonical.isEmpty() ? path : canonical).baseName();
    const QString product = getFileProductName(path);
    // A program without an icon is not added at all; the warning is the only result.
    if (icon.isNull()) {
        const QString title = QCoreApplication::translate("ConfigureManager", "错误");
        const QString text = QCoreApplication::translate("ConfigureManager", "无法获取应用程序图标");
        if (m_showWarning) {
            m_showWarning(title, text);
        } else {
            // open(), not exec(): the window's loop goes on while the box shows.
            auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        }
        return;
    }
    addGameConfiguration(name, path, iconToBase64(icon), product, false);
}

// Here id is the row in the program list, not a profile slot as in deleteGameConfigById().
void AppProfiles::deleteGameAppConfigInfo(int id)
{
    m_appModel->removeAtIndex(id);
    noteSubConfigModelGone();
    saveGameAppConfigs();
}

void AppProfiles::deleteBindingConfig(int id)
{
    SubConfigModel *bindings = m_appModel->getConfig(m_appID);
    // Here id is a position in the binding list of row m_appID, counted from 0. A stale number
    // from the pages is logged and dropped before it reaches the model.
    if (!bindings || id < 0 || id >= bindings->rowCount()) {
        qCWarning(lcAccount) << "ConfigureManager::deleteBindingConfig(): no binding" << id
                             << "of application" << m_appID;
        return;
    }
    bindings->removeAtIndex(id);
    saveGameAppConfigs();
}

void AppProfiles::updateGameAppConfigure(int index, int deviceConfigId, QString configName)
{
    SubConfigModel *bindings = m_appModel->getConfig(index);
    if (!bindings) {
        qCWarning(lcAccount) << "ConfigureManager::updateGameAppConfigure(): no application" << index;
        return;
    }
    // The binding names the device that is current during the call; the caller chooses only the
    // program row and the slot.
    bindings->setConfig(m_device.deviceName(), m_device.deviceType(), deviceConfigId, configName);
    saveGameAppConfigs();
}

// Linux programs carry no version resource with a product name.
QString AppProfiles::getFileProductName(const QString &filePath) const
{
    Q_UNUSED(filePath)
    return QStringLiteral("");
}

// The icon is drawn at up to 32 by 32 pixels, encoded as PNG in memory and returned as plain
// base64 without a "data:" prefix. The buffer has to be open for writing before image.save(),
// which otherwise has nowhere to write.
QString AppProfiles::iconToBase64(const QIcon &icon)
{
    const QImage image = icon.pixmap(32, 32, QIcon::Normal, QIcon::Off).toImage();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// --- Switching by application ---------------------------------------------------------------------

void AppProfiles::onAppPathReported(QString name, QString title)
{
    // Names are tried over all rows before titles, so a name match in the last row beats a title
    // match in the first. The name is compared with appName, not with appPath. Rows without a
    // window title are left out of the second pass, or an empty reported title would match them.
    const QVector<AppConfigInfo> &apps = m_appModel->apps();
    for (int row = 0; row < apps.size(); ++row) {
        if (fuzzyComparePaths(apps.at(row).appName, name)) {
            applyAppBinding(row);
            return;
        }
    }
    for (int row = 0; row < apps.size(); ++row) {
        if (!apps.at(row).windowTitle.isEmpty() && fuzzyComparePaths(apps.at(row).windowTitle, title)) {
            applyAppBinding(row);
            return;
        }
    }
    if (!apps.isEmpty())
        applyAppBinding(-1);
}

void AppProfiles::onAppTitleReported(QString title)
{
    const QString trimmed = title.trimmed();
    const AliasGroup *group = groupOf(trimmed);
    const QVector<AppConfigInfo> &apps = m_appModel->apps();
    for (int row = 0; row < apps.size(); ++row) {
        const QString &appName = apps.at(row).appName;
        bool matches = false;
        // With a group, the title itself is no longer compared: a row counts when its name equals
        // one of the group's programs. Without one, the row's name must equal the title.
        if (group) {
            for (const QString &alias : group->apps)
                matches = matches || fuzzyComparePaths(appName, alias);
        } else {
            matches = fuzzyComparePaths(appName, trimmed);
        }
        if (matches) {
            applyAppBinding(row);
            return;
        }
    }
    if (!apps.isEmpty())
        applyAppBinding(-1);
}

// A row number switches the devices bound to that program. A negative number means no listed
// program is in front, and the devices named in any binding go back to their default
// configuration.
void AppProfiles::applyAppBinding(int index)
{
    m_boundDeviceNames.clear();
    const QList<QPointer<DeviceInfo>> devices =
        m_deviceHandler ? m_deviceHandler->getDeviceInfoList() : QList<QPointer<DeviceInfo>>();
    const QVector<AppConfigInfo> &apps = m_appModel->apps();

    if (index >= 0) {
        if (index >= apps.size() || !apps.at(index).config)
            return;
        for (const SubConfigInfo &binding : apps.at(index).config->bindings()) {
            // An id of -1 selects no profile, so nothing is sent for it.
            if (binding.configID == -1)
                continue;
            // Devices are matched by name alone, so two connected devices of the same name both
            // switch. An entry may have lost its object or have no open device; such entries are
            // passed over.
            for (const QPointer<DeviceInfo> &info : devices) {
                if (!info || info->getDeviceDataInfo().deviceName != binding.deviceName || !info->getDevice())
                    continue;
                info->getDevice()->setCurConfig(binding.configID);
                m_boundDeviceNames.insert(binding.deviceName);
            }
        }
        return;
    }

    // The names are gathered from all programs first, so a device that appears in no binding keeps
    // its configuration when an unlisted program comes to the front.
    for (const AppConfigInfo &app : apps) {
        if (!app.config)
            continue;
        for (const SubConfigInfo &binding : app.config->bindings())
            m_boundDeviceNames.insert(binding.deviceName);
    }
    for (const QPointer<DeviceInfo> &info : devices) {
        if (!info || !info->getDevice() || !m_boundDeviceNames.contains(info->getDeviceDataInfo().deviceName))
            continue;
        BaseDevice *device = info->getDevice();
        const QVariantMap parameters = device->getDeviceParameter().value(QStringLiteral("DataMap")).toMap();
        // With fewer than two configurations there is nothing to switch back to. A missing value
        // reads as 0 and is skipped as well.
        if (parameters.value(QStringLiteral("MaxConfigNum")).toInt() < 2)
            continue;
        // The device itself is asked for its default. Only a reply with code 1 is used; otherwise
        // the missing ID would read as 0 and select that slot.
        const QVariantMap reply = device->getDefaultConfig();
        if (reply.value(QStringLiteral("code")).toInt() != 1)
            continue;
        device->setCurConfig(
            reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("ID")).toInt());
    }
}
