#include "station/srdisplaymanager.h"

#include "core/configengine.h"
#include "core/deviceprofile.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "platform/os/atomicfile.h"
#include "platform/os/safepath.h"
#include "platform/tolvodevice/basedevice.h"
#include "station/stationlog.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace
{
constexpr int kPromptMs = 3000;
constexpr int kLastSlot = 7;
constexpr int kDefaultTime = 3;
constexpr qint64 kShrinkAbove = 2097152;
constexpr int kJpegQuality = 85;
const QSize kScreenSize(960, 540);
const QString kHomeName = QStringLiteral("Data");
const QStringList kPictureFilters{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                  QStringLiteral("*.gif")};

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

QVariantList dataList(const QVariantMap &map)
{
    return map.value(key("DataList")).toList();
}

QString urlOf(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

QString localOf(const QString &url)
{
    const QUrl u(url);
    return u.isLocalFile() ? u.toLocalFile() : url;
}

QVariantMap orderEntry(int id, const QString &name, const QString &path)
{
    return {{key("imgID"), id}, {key("name"), name}, {key("path"), path}};
}
} // namespace

SRDisplayManager::SRDisplayManager(QQuickView *view, BaseDevice *device, PromptManager *prompt,
                                   const QString &deviceName, QObject *parent)
    : QObject(parent), m_view(view), m_device(device), m_prompt(prompt), m_deviceName(deviceName),
      m_devicePictureModel(new ScreenPictureModel(this)),
      m_customDisplayTextModel(new CustomDisplayTextModel(this)), m_picModel(new PicModel(this))
{
    setHomeBackground(-1, false);
    // The library ends a transfer on its own thread; the manager as context brings it here.
    if (device)
        connect(device, &BaseDevice::updatePictureCompleted, this,
                [this] { uploadNewPic(m_pendingPicturePath); });
}

void SRDisplayManager::prompt(const QString &state, const QString &text)
{
    if (state != QLatin1String("success"))
        qCInfo(lcStation).noquote() << "SRDisplayManager:" << text;
    if (m_prompt)
        m_prompt->showPrompt(state, text, kPromptMs);
}

bool SRDisplayManager::isValidPictureName(const QString &name)
{
    if (!SafePath::isPlainComponent(name) || name.contains(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool SRDisplayManager::acceptName(const QString &name)
{
    if (name.compare(kHomeName, Qt::CaseInsensitive) == 0) {
        prompt(key("error"), tr("Name cannot be the same as the home page name."));
        return false;
    }
    if (!isValidPictureName(name)) {
        prompt(key("error"), tr("Invalid picture name"));
        return false;
    }
    return true;
}

// --- Small writers ---------------------------------------------------------------------------------

void SRDisplayManager::setPicModel(PicModel *value)
{
    if (setIfChanged(m_picModel, value))
        emit picModelChanged();
}

void SRDisplayManager::setLatestColor(const QString &value)
{
    if (setIfChanged(m_latestColor, value))
        emit latestColorChanged();
}

void SRDisplayManager::setWallpapers(const QVariantList &value)
{
    if (setIfChanged(m_wallpapers, value))
        emit wallpapersChanged();
}

void SRDisplayManager::setAddMode(bool value)
{
    if (setIfChanged(m_addMode, value))
        emit addModeChanged();
}

void SRDisplayManager::setReplaceId(int value)
{
    if (setIfChanged(m_replaceId, value))
        emit replaceIdChanged();
}

void SRDisplayManager::setPicUploadName(const QString &value)
{
    if (setIfChanged(m_picUploadName, value))
        emit picUploadNameChanged();
}

// --- Page load and the read chain ------------------------------------------------------------------

void SRDisplayManager::loadInfo(int)
{
    setAddMode(false);
    loadWallpapers();
    emit emitGetHomeBackground();
}

void SRDisplayManager::loadWallpapers()
{
    const QString path = DeviceProfile::profilePath(m_deviceName);
    QJsonObject profile;
    if (path.isEmpty() || !DeviceProfile::readJsonObject(path, &profile)) {
        qCDebug(lcStation) << "SRDisplayManager::loadWallpapers() no usable profile for" << m_deviceName;
        return;
    }
    QVariantList names;
    if (profile.contains(key("paramWallpaper"))) {
        for (const QJsonValue &name : profile.value(key("paramWallpaper")).toArray())
            names.append(name.toString());
    } else {
        names.append(QStringLiteral("blackParamager_Zizivivaz"));
    }
    setWallpapers(names);
}

void SRDisplayManager::onGetHomeBackground(const QVariantMap &map)
{
    if (map.value(key("code")).toInt() == 0) {
        prompt(key("error"), tr("Failed to get HomeBackground"));
        return;
    }
    const QVariantList list = dataList(map);
    if (!list.isEmpty())
        setHomeBackground(list.first().toMap().value(key("background")).toInt(), false);
    emit emitGetImageName();
}

void SRDisplayManager::onGetImageName(const QVariantMap &map)
{
    if (map.value(key("code")).toInt() == 0) {
        prompt(key("error"), tr("Failed to get picture list"));
        return;
    }
    m_picModel->clear();
    m_customDisplayTextModel->clear();
    for (const QVariant &v : dataList(map)) {
        const QVariantMap entry = v.toMap();
        const int id = entry.value(key("ID")).toInt();
        const QString name = entry.value(key("Name")).toString();
        m_picModel->append(id, name, QString());
        m_customDisplayTextModel->append(id, name, false, QString(), -1);
    }
    m_picModel->setData(m_picModel->index(0), m_homePicturePath, 2);
    m_customDisplayTextModel->setPicPathAt(0, m_homePicturePath);
    loadLocalPictures();
}

void SRDisplayManager::onGetPlayOrderList(const QVariantMap &map)
{
    if (map.value(key("code")).toString() != QLatin1String("1")) {
        prompt(key("error"), tr("Failed to get picture list"));
        emit emitGetScreenTime();
        return;
    }
    m_playOrderList.clear();
    for (const QVariant &v : dataList(map)) {
        const int id = v.toMap().value(key("ImgID")).toInt();
        QString name;
        QString path;
        for (const PicInfo &row : m_picModel->rows()) {
            if (row.id == id) {
                name = row.name;
                path = row.picPath;
                break;
            }
        }
        if (!name.isEmpty() || id == 0)
            m_playOrderList.append(orderEntry(id, name, id == 0 ? m_homePicturePath : path));
    }
    for (int row = 0; row < m_customDisplayTextModel->rowCount(); ++row)
        m_customDisplayTextModel->setShowAt(row, false);
    for (const QVariant &v : qAsConst(m_playOrderList)) {
        const int row = displayRowOfId(v.toMap().value(key("imgID")).toInt());
        if (row >= 0)
            m_customDisplayTextModel->setShowAt(row, true);
    }
    emit playOrderListChanged();
    emit emitGetScreenTime();
}

void SRDisplayManager::onGetScreenTime(const QVariantMap &map)
{
    if (map.value(key("code")).toString() != QLatin1String("1")) {
        prompt(key("error"), tr("Failed to get ScreenTime"));
        return;
    }
    m_screenTimes.clear();
    for (const QVariant &v : dataList(map)) {
        const QVariantMap entry = v.toMap();
        m_screenTimes.insert(entry.value(key("ID")).toInt(), entry.value(key("Time")).toInt());
    }
    // A time belongs to the picture of that slot, wherever its row is.
    for (int row = 0; row < m_customDisplayTextModel->rowCount(); ++row) {
        const int id = m_customDisplayTextModel->rows().at(row).itemId;
        if (m_screenTimes.contains(id))
            m_customDisplayTextModel->setTimeAt(row, m_screenTimes.value(id));
    }
}

// --- Lookups ---------------------------------------------------------------------------------------

int SRDisplayManager::currentPictureId() const
{
    return m_picModel->get(m_picModel->currentIndex()).value(key("id"), 0).toInt();
}

int SRDisplayManager::displayRowOfId(int id) const
{
    const QVector<CustomDisplayTextInfo> &rows = m_customDisplayTextModel->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).itemId == id)
            return i;
    }
    return -1;
}

int SRDisplayManager::displayRowOfName(const QString &name) const
{
    const QVector<CustomDisplayTextInfo> &rows = m_customDisplayTextModel->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).name == name)
            return i;
    }
    return -1;
}

int SRDisplayManager::playOrderPositionOf(int id) const
{
    for (int i = 0; i < m_playOrderList.size(); ++i) {
        if (m_playOrderList.at(i).toMap().value(key("imgID")).toInt() == id)
            return i;
    }
    return -1;
}

int SRDisplayManager::smallestFreeId() const
{
    QSet<int> taken;
    for (const PicInfo &row : m_picModel->rows()) {
        if (row.id >= 1 && row.id <= kLastSlot)
            taken.insert(row.id);
    }
    for (int id = 1; id <= kLastSlot; ++id) {
        if (!taken.contains(id))
            return id;
    }
    return -1;
}

// --- Play order ------------------------------------------------------------------------------------

QVariantList SRDisplayManager::buildOrder()
{
    QSet<int> shown;
    QList<int> hidden;
    QSet<int> carried;
    for (const CustomDisplayTextInfo &row : m_customDisplayTextModel->rows()) {
        carried.insert(row.itemId);
        if (row.isShow)
            shown.insert(row.itemId);
        else
            hidden.append(row.itemId);
    }
    m_shownCount = shown.size();
    QList<int> remaining;
    for (int id = 0; id <= kLastSlot; ++id)
        remaining.append(id);
    QVariantList order;
    for (const QVariant &v : qAsConst(m_playOrderList)) {
        const int id = v.toMap().value(key("imgID")).toInt();
        if (!shown.contains(id))
            continue;
        order.append(QVariantMap{{key("ImgID"), id}});
        shown.remove(id);
        remaining.removeAll(id);
    }
    for (const int id : qAsConst(remaining)) {
        if (!carried.contains(id))
            order.append(QVariantMap{{key("ImgID"), id}});
    }
    std::sort(hidden.begin(), hidden.end());
    for (const int id : qAsConst(hidden))
        order.append(QVariantMap{{key("ImgID"), id}});
    return order;
}

bool SRDisplayManager::sendOrder()
{
    const QVariantList order = buildOrder();
    return m_device && m_device->setPlayOrderList(order, m_shownCount);
}

void SRDisplayManager::addToPlayOrder(int index)
{
    if (index < 0 || index >= m_customDisplayTextModel->rowCount()) {
        qCDebug(lcStation) << "Invalid index:" << index;
        return;
    }
    const CustomDisplayTextInfo row = m_customDisplayTextModel->rows().at(index);
    if (playOrderPositionOf(row.itemId) >= 0) {
        qCDebug(lcStation) << "SRDisplayManager::addToPlayOrder() already shown:" << row.itemId;
        return;
    }
    m_playOrderList.append(orderEntry(row.itemId, row.name, row.picPath));
    m_customDisplayTextModel->setShowAt(index, true);
    if (!sendOrder()) {
        qCInfo(lcStation) << "Failed to update play order on device";
        m_playOrderList.removeLast();
        m_customDisplayTextModel->setShowAt(index, false);
    }
    emit playOrderListChanged();
}

void SRDisplayManager::removeFromPlayOrder(int index)
{
    if (index < 0 || index >= m_customDisplayTextModel->rowCount()) {
        qCDebug(lcStation) << "Invalid index:" << index;
        return;
    }
    const int id = m_customDisplayTextModel->rows().at(index).itemId;
    const int position = playOrderPositionOf(id);
    if (position < 0) {
        qCDebug(lcStation) << "SRDisplayManager::removeFromPlayOrder() not shown:" << id;
        return;
    }
    const QVariant entry = m_playOrderList.takeAt(position);
    m_customDisplayTextModel->setShowAt(index, false);
    if (!sendOrder()) {
        qCInfo(lcStation) << "Failed to update play order on device";
        m_playOrderList.insert(position, entry);
        m_customDisplayTextModel->setShowAt(index, true);
    }
    emit playOrderListChanged();
}

void SRDisplayManager::swapPlayOrderItems(int fromIndex, int toIndex)
{
    if (fromIndex < 0 || toIndex < 0 || fromIndex >= m_playOrderList.size() ||
        toIndex >= m_playOrderList.size()) {
        qCDebug(lcStation) << "Invalid indexes - from:" << fromIndex << "to:" << toIndex;
        return;
    }
    if (fromIndex == toIndex) {
        qCDebug(lcStation) << "Same indexes, no need to swap";
        return;
    }
    const QVariantList before = m_playOrderList;
    m_playOrderList.swapItemsAt(fromIndex, toIndex);
    if (!sendOrder()) {
        qCInfo(lcStation) << "Failed to update play order on device";
        m_playOrderList = before;
    } else {
        qCDebug(lcStation) << "SRDisplayManager::swapPlayOrderItems()" << m_playOrderList.at(fromIndex)
                           << m_playOrderList.at(toIndex);
    }
    emit playOrderListChanged();
}

// --- Wallpaper, times, delete, rename --------------------------------------------------------------

void SRDisplayManager::setHomeBackground(int newHomeBackground, bool flag)
{
    if (flag && (!m_device || !m_device->setScreenDeviceParam(newHomeBackground))) {
        prompt(key("error"), tr("Failed to set HomeBackground"));
        return;
    }
    static const QStringList brand{QStringLiteral("XUTL1"),    QStringLiteral("XUTL2PRO"),
                                   QStringLiteral("XUTL4PRO"), QStringLiteral("XUTL2"),
                                   QStringLiteral("XUTL4"),    QStringLiteral("XUTL5")};
    QString base;
    if (brand.contains(m_deviceName))
        base = QStringLiteral("blackParamager_Zizivivaz");
    else if (m_deviceName == QLatin1String("NQF4 PLUS"))
        base = QStringLiteral("blackParamager_common");
    if (!base.isEmpty()) {
        if (newHomeBackground > 0)
            base += QString::number(newHomeBackground);
        m_homePicturePath =
            QStringLiteral("qrc:/Image/Function/screenDevice/") + base + QStringLiteral(".png");
    }
    if (flag) {
        m_picModel->setData(m_picModel->index(0), m_homePicturePath, 2);
        m_customDisplayTextModel->setPicPathAt(0, m_homePicturePath);
        const int position = playOrderPositionOf(0);
        if (position >= 0) {
            QVariantMap entry = m_playOrderList.at(position).toMap();
            entry.insert(key("path"), m_homePicturePath);
            m_playOrderList[position] = entry;
        }
        if (!m_playOrderList.isEmpty())
            emit playOrderListChanged();
    }
    if (setIfChanged(m_homeBackground, newHomeBackground))
        emit homeBackgroundChanged();
}

void SRDisplayManager::setScreenTime(int id, int time)
{
    if (!m_device || !m_device->setScreenTime(id, time)) {
        prompt(key("error"), tr("Failed to set setScreenTime"));
        return;
    }
    m_screenTimes.insert(id, time);
    m_customDisplayTextModel->setTimeAt(displayRowOfId(id), time);
}

bool SRDisplayManager::deleteDisplayedPic()
{
    const QVariantMap current = m_picModel->get(m_picModel->currentIndex());
    const int id = current.value(key("id"), 0).toInt();
    if (id == 0) {
        prompt(key("warn"), tr("The home page cannot be deleted."));
        return false;
    }
    if (!m_device || !m_device->deleteImage(id)) {
        prompt(key("error"), tr("Failed to delete this picture"));
        return false;
    }
    const QString name = current.value(key("name")).toString();
    setReplaceId(id);
    m_picModel->removeAt(m_picModel->currentIndex());
    m_devicePictureModel->setUploadedByName(name, false);
    m_customDisplayTextModel->removeAt(displayRowOfName(name));
    const int position = playOrderPositionOf(id);
    if (position >= 0) {
        m_playOrderList.removeAt(position);
        emit playOrderListChanged();
    }
    return true;
}

void SRDisplayManager::renameDisplayedPic(const QString &name)
{
    if (!acceptName(name))
        return;
    const int row = m_picModel->currentIndex();
    const QVariantMap current = m_picModel->get(row);
    if (current.isEmpty())
        return;
    const int id = current.value(key("id")).toInt();
    const QString oldName = current.value(key("name")).toString();
    if (!m_device || !m_device->setImageName(id, name)) {
        prompt(key("error"), tr("Failed to set the name."));
        return;
    }
    m_picModel->setData(m_picModel->index(row), name, 1);
    const int displayRow = displayRowOfName(oldName);
    if (displayRow >= 0)
        m_customDisplayTextModel->setData(m_customDisplayTextModel->index(displayRow), name,
                                          CustomDisplayTextModel::NameRole);
    const int position = playOrderPositionOf(id);
    if (position >= 0) {
        QVariantMap entry = m_playOrderList.at(position).toMap();
        entry.insert(key("name"), name);
        m_playOrderList[position] = entry;
        emit playOrderListChanged();
    }
    const int local = m_devicePictureModel->idByName(oldName);
    const QString path = localOf(m_devicePictureModel->picturePathById(local));
    if (local == 0 || !QFileInfo::exists(path))
        return;
    const QFileInfo info(path);
    const QString target = SafePath::childPath(info.absolutePath(), name + QLatin1Char('.') + info.suffix());
    QFile file(path);
    if (target.isEmpty() || !file.rename(target)) {
        qCInfo(lcStation) << "SRDisplayManager::renameDisplayedPic() cannot rename" << path
                          << file.errorString();
        return;
    }
    m_devicePictureModel->setPictureNameById(local, name);
    m_devicePictureModel->setPicturePathById(local, urlOf(target));
}

// --- Local pictures --------------------------------------------------------------------------------

bool SRDisplayManager::ensureFolder(const char *failureLog)
{
    m_pictureFolder = ConfigEngine::appDataPath() + QStringLiteral("/screenPicture/");
    if (QDir().mkpath(m_pictureFolder))
        return true;
    qCInfo(lcStation) << failureLog << m_pictureFolder;
    return false;
}

QByteArray SRDisplayManager::shrunk(const QString &path)
{
    QImage image(path);
    if (image.isNull()) {
        qCInfo(lcStation) << "无法加载图片" << path;
        return {};
    }
    image = image.scaled(kScreenSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", kJpegQuality))
        return {};
    return bytes;
}

void SRDisplayManager::loadLocalPictures()
{
    if (!ensureFolder("Failed to create user pictures directory:"))
        return;
    const QString logo = m_pictureFolder + QStringLiteral("Logo.png");
    if (!QFileInfo::exists(logo)) {
        const QString source =
            m_platform.defaultPicture.isEmpty()
                ? ConfigEngine::dataDirPath() + QStringLiteral("/default/screenPicture/Logo.png")
                : m_platform.defaultPicture;
        if (!QFileInfo::exists(source))
            qCInfo(lcStation) << "Default logo image not found:" << source;
        else if (QFile::copy(source, logo))
            qCInfo(lcStation) << "SRDisplayManager: default picture copied to" << logo;
        else
            qCInfo(lcStation) << "SRDisplayManager: cannot copy the default picture to" << logo;
    }
    QDir folder(m_pictureFolder);
    folder.setNameFilters(kPictureFilters);
    const QFileInfoList files =
        folder.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed | QDir::IgnoreCase);
    m_devicePictureModel->clear();
    QHash<QString, int> stored;
    const QVector<PicInfo> &rows = m_picModel->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).id != 0)
            stored.insert(rows.at(i).name, i);
    }
    for (const QFileInfo &file : files) {
        const QString path = file.absoluteFilePath();
        if (file.size() > kShrinkAbove) {
            // Written whole over the same name: the picture is never missing, even if this fails.
            const QByteArray bytes = shrunk(path);
            AtomicFile::Error error;
            if (!bytes.isEmpty() && !AtomicFile::write(path, bytes, &error))
                qCInfo(lcStation) << "SRDisplayManager: cannot shrink" << path << error.text;
        }
        const QString url = urlOf(path);
        const QString name = file.completeBaseName().section(QLatin1Char('.'), 0, 0);
        const auto it = stored.constFind(name);
        if (it != stored.constEnd()) {
            m_picModel->setData(m_picModel->index(*it), url, 2);
            m_customDisplayTextModel->setPicPathAt(*it, url);
        }
        m_devicePictureModel->addPicture(url, name, it != stored.constEnd(), false);
    }
    emit emitGetPlayOrderList();
    qCDebug(lcStation) << "Loaded" << files.size() << m_pictureFolder;
}

void SRDisplayManager::addPictureWithDialog()
{
    if (!ensureFolder("Failed to create directory:"))
        return;
    const QString title = tr("Select Image");
    const QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString filter = tr("Images") + QStringLiteral(" (*.jpg *.jpeg *.png *.gif)");
    const QString chosen = m_platform.openFile ? m_platform.openFile(title, start, filter)
                                               : QFileDialog::getOpenFileName(nullptr, title, start, filter);
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    if (QImage(chosen).isNull()) {
        qCInfo(lcStation) << "Failed to load image:" << chosen;
        return;
    }
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString target = SafePath::childPath(m_pictureFolder, name + QLatin1Char('.') + info.suffix());
    if (target.isEmpty() || QFileInfo::exists(target)) {
        qCInfo(lcStation) << "SRDisplayManager::addPictureWithDialog() not copied to" << target;
        return;
    }
    bool copied;
    if (info.size() > kShrinkAbove) {
        // A private temporary file, removed however this ends.
        QTemporaryFile temporary;
        const QByteArray bytes = shrunk(chosen);
        copied = !bytes.isEmpty() && temporary.open() && temporary.write(bytes) == bytes.size() &&
                 temporary.flush() && QFile::copy(temporary.fileName(), target);
    } else {
        copied = QFile::copy(chosen, target);
    }
    if (!copied) {
        qCInfo(lcStation) << "SRDisplayManager::addPictureWithDialog() cannot copy" << chosen << "to"
                          << target;
        return;
    }
    m_devicePictureModel->addPicture(urlOf(target), name, false, false);
}

void SRDisplayManager::removeDevicePicture(int id)
{
    const QString path = m_devicePictureModel->picturePathById(id);
    if (path.isEmpty() || m_devicePictureModel->pictureNameById(id).isEmpty()) {
        prompt(key("error"), tr("The image path is empty."));
        return;
    }
    if (!QFile::remove(localOf(path))) {
        qCInfo(lcStation) << "SRDisplayManager::removeDevicePicture() cannot delete" << path;
        return;
    }
    m_devicePictureModel->removeById(id);
    prompt(key("success"), tr("Image deleted successfully"));
}

void SRDisplayManager::uploadPictureFromFolder(int pictureId, const QString &name)
{
    if (!acceptName(name))
        return;
    const int id = currentPictureId();
    if (id == 0 && !m_addMode) {
        prompt(key("warn"), tr("The home page cannot be deleted."));
        return;
    }
    const QString path = m_devicePictureModel->picturePathById(pictureId);
    if (path.isEmpty()) {
        prompt(key("error"), tr("The image path is empty."));
        return;
    }
    const QString local = localOf(path);
    const QFileInfo info(local);
    if (!info.exists()) {
        qCInfo(lcStation) << "File does not exist:" << local;
        prompt(key("error"), tr("File does not exist"));
        return;
    }
    QString target = info.absoluteFilePath();
    if (info.completeBaseName() != name) {
        target = SafePath::childPath(info.absolutePath(), name + QLatin1Char('.') + info.suffix());
        if (target.isEmpty() || !QFile::rename(local, target)) {
            prompt(key("error"), tr("Failed to rename this picture"));
            return;
        }
        m_devicePictureModel->setPicturePathById(pictureId, urlOf(target));
        emit devicePictureModelChanged();
    }
    sendPicture(target, id);
    m_devicePictureModel->setUploadedById(pictureId, true);
    m_devicePictureModel->setPictureNameById(pictureId, name);
}

void SRDisplayManager::saveQmlRectangleImage(const QImage &image, const QString &name)
{
    if (!acceptName(name))
        return;
    const int id = currentPictureId();
    if (id == 0 && !m_addMode) {
        prompt(key("warn"), tr("The home page cannot be deleted."));
        return;
    }
    if (!ensureFolder("Failed to create directory:"))
        return;
    const QString path = SafePath::childPath(m_pictureFolder, name + QStringLiteral(".png"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    AtomicFile::Error error;
    if (path.isEmpty() || !image.save(&buffer, "PNG") || !AtomicFile::write(path, bytes, &error)) {
        qCInfo(lcStation) << "Failed to save QML image to:" << path << error.text;
        return;
    }
    // The file replaced a local picture of that name: its row now shows the new one.
    const int local = m_devicePictureModel->idByName(name);
    if (local != 0) {
        m_devicePictureModel->setPicturePathById(local, urlOf(path));
        m_devicePictureModel->setUploadedById(local, true);
    } else {
        m_devicePictureModel->addPicture(urlOf(path), name, true, false);
    }
    sendPicture(path, id);
    qCDebug(lcStation) << "Saved QML image:" << path << "with name:" << name;
}

// --- Transfer --------------------------------------------------------------------------------------

void SRDisplayManager::sendPicture(const QString &filePath, int id)
{
    const int rows = m_picModel->rowCount();
    if (rows > kLastSlot) {
        emit pictureLimitReached();
        return;
    }
    if (rows < 1) {
        emit pictureZero();
        return;
    }
    int slot = id;
    if (m_addMode) {
        slot = smallestFreeId();
        if (slot < 0) {
            emit pictureLimitReached();
            return;
        }
    } else if (m_device) {
        m_device->preparePicture();
    }
    m_pendingPictureId = slot;
    if (!m_device || !m_device->sendPicture(filePath, slot)) {
        prompt(key("error"), tr("Failed to analyze this picture"));
        return;
    }
    m_pendingPicturePath = filePath;
}

void SRDisplayManager::uploadNewPic(const QString &filePath)
{
    const QString name = QFileInfo(filePath).fileName().section(QLatin1Char('.'), 0, 0);
    if (!m_device || !m_device->setImageName(m_pendingPictureId, name)) {
        prompt(key("error"), tr("Failed to set the name."));
        // The station holds the picture all the same: show what it has now.
        emit emitGetImageName();
        return;
    }
    if (!m_addMode) {
        const int row = m_picModel->currentIndex();
        const QVariantMap old = m_picModel->get(row);
        const QString oldName = old.value(key("name")).toString();
        m_devicePictureModel->setUploadedByName(oldName, false);
        m_customDisplayTextModel->removeAt(displayRowOfName(oldName));
        const int position = playOrderPositionOf(old.value(key("id"), -1).toInt());
        if (position >= 0)
            m_playOrderList.removeAt(position);
        emit playOrderListChanged();
        m_picModel->removeAt(row);
    }
    const QString url = urlOf(filePath);
    m_picModel->append(m_pendingPictureId, name, url);
    m_customDisplayTextModel->append(m_pendingPictureId, name, true, url,
                                     m_screenTimes.value(m_pendingPictureId, kDefaultTime));
    m_playOrderList.append(orderEntry(m_pendingPictureId, name, url));
    emit playOrderListChanged();
    setAddMode(false);
    prompt(key("success"), tr("Image uploaded successfully. "));
    emit uploadSuccess();
}
