/*
 * Runs the station's screen pages: it reads the station's state into the models of ScreenPageState
 * and sends the user's changes back. A page load is a chain in which each reply handler emits the
 * next request: home background, picture names, then, after the local folder is listed, play order
 * and screen times. Changes are kept in the lists only if the device accepts them. An upload has
 * two halves: sendPicture() starts the transfer and notes its slot and path, and uploadNewPic()
 * names and lists the picture once the device reports the end. Large local pictures are scaled on
 * a worker thread.
 */
#include "station/srdisplaymanager.h"

#include "core/deviceprofile.h"
#include "core/offthread.h"
#include "core/promptmanager.h"
#include "core/setifchanged.h"
#include "platform/os/safepath.h"
#include "platform/tolvodevice/basedevice.h"
#include "station/stationlog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

namespace
{
constexpr int kPromptMs = 3000;
constexpr int kDefaultTime = 3;
const QString kHomeName = QStringLiteral("Data");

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
    // The models hold URLs, while file calls need paths. Text that is not a file URL, such as a
    // plain path, comes back unchanged.
    const QUrl u(url);
    return u.isLocalFile() ? u.toLocalFile() : url;
}
} // namespace

SRDisplayManager::SRDisplayManager(QQuickView *view, BaseDevice *device, PromptManager *prompt,
                                   const QString &deviceName, QObject *parent)
    : ScreenPageState(parent), m_view(view), m_device(device), m_prompt(prompt), m_deviceName(deviceName)
{
    // Gives the home picture a path before any reply arrives. With the flag false nothing is sent
    // to the device, and -1 selects the picture without a number.
    setHomeBackground(-1, false);
    // The library ends a transfer on its own thread; the manager as context brings it here.
    if (device)
        connect(device, &BaseDevice::updatePictureCompleted, this,
                [this] { uploadNewPic(m_pendingPicturePath); });
}

void SRDisplayManager::prompt(const QString &state, const QString &text)
{
    // Errors and warnings reach the log even when there is no prompt manager to show them.
    if (state != QLatin1String("success"))
        qCInfo(lcStation).noquote() << "SRDisplayManager:" << text;
    if (m_prompt)
        m_prompt->showPrompt(state, text, kPromptMs);
}

bool SRDisplayManager::isValidPictureName(const QString &name)
{
    // A dot is refused because names read back from files are cut at the first one: "a.b" would
    // return as "a" and no longer match its station row.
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
    // Case does not matter here, so "data" and "DATA" are refused as well.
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

// --- Page load and the read chain ------------------------------------------------------------------

void SRDisplayManager::loadInfo(int)
{
    // Add mode left over from an earlier visit would turn the next replacement into an addition.
    setAddMode(false);
    loadWallpapers();
    emit emitGetHomeBackground();
}

void SRDisplayManager::loadWallpapers()
{
    const QString path = DeviceProfile::profilePath(m_deviceName);
    QJsonObject profile;
    // Without a usable profile the wallpapers set earlier stay.
    if (path.isEmpty() || !DeviceProfile::readJsonObject(path, &profile)) {
        qCDebug(lcStation) << "SRDisplayManager::loadWallpapers() no usable profile for" << m_deviceName;
        return;
    }
    QVariantList names;
    // The fallback name serves a profile without this key. A key with an empty array gives an
    // empty list.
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
    // A failure ends the chain here, and the lists keep what they had.
    if (map.value(key("code")).toInt() == 0) {
        prompt(key("error"), tr("Failed to get HomeBackground"));
        return;
    }
    const QVariantList list = dataList(map);
    // The value came from the station, so it is taken over without being sent back. An empty list
    // keeps the present background, and the chain goes on either way.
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
    // Both models are cleared and filled together, so that one row number means the same picture
    // in both. listLocalPicture() relies on this when it sets a path in each.
    m_picModel->clear();
    m_customDisplayTextModel->clear();
    for (const QVariant &v : dataList(map)) {
        const QVariantMap entry = v.toMap();
        const int id = entry.value(key("ID")).toInt();
        const QString name = entry.value(key("Name")).toString();
        m_picModel->append(id, name, QString());
        // The shown flag and the time are placeholders until onGetPlayOrderList() and
        // onGetScreenTime() fill them in.
        m_customDisplayTextModel->append(id, name, false, QString(), -1);
    }
    // Row 0 is taken to be the home page. In setData() on this model, 2 selects the picture path,
    // as 1 selects the name in renameDisplayedPic().
    m_picModel->setData(m_picModel->index(0), m_homePicturePath, 2);
    m_customDisplayTextModel->setPicPathAt(0, m_homePicturePath);
    // This has to follow the loop above: local files find their station row by its name.
    loadLocalPictures();
}

void SRDisplayManager::onGetPlayOrderList(const QVariantMap &map)
{
    if (map.value(key("code")).toString() != QLatin1String("1")) {
        prompt(key("error"), tr("Failed to get picture list"));
        // Here a failure does not end the chain: the screen times are still asked for, and the old
        // order stays.
        emit emitGetScreenTime();
        return;
    }
    m_order.entries().clear();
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
        // A slot without a named picture is left out. Slot 0 is kept even when its name is empty,
        // and takes its path from the home background.
        if (!name.isEmpty() || id == 0)
            m_order.entries().append(ScreenPlayOrder::entry(id, name, id == 0 ? m_homePicturePath : path));
    }
    // All flags are cleared before those of the listed slots are set, so that they agree with the
    // entries. deviceOrder() needs this: it takes what is shown from the flags and the sequence
    // from the entries.
    for (int row = 0; row < m_customDisplayTextModel->rowCount(); ++row)
        m_customDisplayTextModel->setShowAt(row, false);
    for (const QVariant &v : qAsConst(m_order.entries())) {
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
    // The times are also kept by slot, apart from the rows, because uploadNewPic() looks up the
    // time for a picture it puts into a slot.
    m_screenTimes.clear();
    for (const QVariant &v : dataList(map)) {
        const QVariantMap entry = v.toMap();
        m_screenTimes.insert(entry.value(key("ID")).toInt(), entry.value(key("Time")).toInt());
    }
    // A time belongs to the picture of that slot, wherever its row is.
    for (int row = 0; row < m_customDisplayTextModel->rowCount(); ++row) {
        const int id = m_customDisplayTextModel->rows().at(row).itemId;
        // A slot missing from the reply keeps the time its row already has.
        if (m_screenTimes.contains(id))
            m_customDisplayTextModel->setTimeAt(row, m_screenTimes.value(id));
    }
}

// --- Play order ------------------------------------------------------------------------------------

bool SRDisplayManager::sendOrder()
{
    int shownCount = 0;
    // The list is built from the row flags and the entries as they are now, so callers change both
    // before they call. Having no device gives false, which they treat like a refusal.
    const QVariantList order = m_order.deviceOrder(m_customDisplayTextModel->rows(), &shownCount);
    return m_device && m_device->setPlayOrderList(order, shownCount);
}

void SRDisplayManager::addToPlayOrder(int index)
{
    if (index < 0 || index >= m_customDisplayTextModel->rowCount()) {
        qCDebug(lcStation) << "Invalid index:" << index;
        return;
    }
    const CustomDisplayTextInfo row = m_customDisplayTextModel->rows().at(index);
    // A slot may have one entry only; a second would be dropped from the station's list but still
    // show on the page.
    if (m_order.positionOf(row.itemId) >= 0) {
        qCDebug(lcStation) << "SRDisplayManager::addToPlayOrder() already shown:" << row.itemId;
        return;
    }
    // The entry and the flag change first because sendOrder() reads them. If the station refuses,
    // both are undone, and the entry is still the last one.
    m_order.entries().append(ScreenPlayOrder::entry(row.itemId, row.name, row.picPath));
    m_customDisplayTextModel->setShowAt(index, true);
    if (!sendOrder()) {
        qCInfo(lcStation) << "Failed to update play order on device";
        m_order.entries().removeLast();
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
    // The index is a row of the display list, while the entries have an order of their own, so the
    // slot links the two.
    const int id = m_customDisplayTextModel->rows().at(index).itemId;
    const int position = m_order.positionOf(id);
    if (position < 0) {
        qCDebug(lcStation) << "SRDisplayManager::removeFromPlayOrder() not shown:" << id;
        return;
    }
    // Entry and position are kept so that a refusal can put the picture back in its old place
    // rather than at the end.
    const QVariant entry = m_order.entries().takeAt(position);
    m_customDisplayTextModel->setShowAt(index, false);
    if (!sendOrder()) {
        qCInfo(lcStation) << "Failed to update play order on device";
        m_order.entries().insert(position, entry);
        m_customDisplayTextModel->setShowAt(index, true);
    }
    emit playOrderListChanged();
}

void SRDisplayManager::swapPlayOrderItems(int fromIndex, int toIndex)
{
    // These indexes are positions in the play order, not display rows as in addToPlayOrder().
    if (fromIndex < 0 || toIndex < 0 || fromIndex >= m_order.entries().size() ||
        toIndex >= m_order.entries().size()) {
        qCDebug(lcStation) << "Invalid indexes - from:" << fromIndex << "to:" << toIndex;
        return;
    }
    if (fromIndex == toIndex) {
        qCDebug(lcStation) << "Same indexes, no need to swap";
        return;
    }
    // A swap leaves the row flags alone, so the old list is all that is needed to undo it.
    const QVariantList before = m_order.entries();
    m_order.entries().swapItemsAt(fromIndex, toIndex);
    if (!sendOrder()) {
        qCInfo(lcStation) << "Failed to update play order on device";
        m_order.entries() = before;
    } else {
        qCDebug(lcStation) << "SRDisplayManager::swapPlayOrderItems()" << m_order.entries().at(fromIndex)
                           << m_order.entries().at(toIndex);
    }
    // Sent after a refusal too, so that the page returns to the restored order.
    emit playOrderListChanged();
}

// --- Wallpaper, times, delete, rename --------------------------------------------------------------

void SRDisplayManager::setHomeBackground(int newHomeBackground, bool flag)
{
    // With the flag set the device must accept the value first; a refusal, or no device, leaves
    // everything unchanged.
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
    // A device name matched by neither test leaves the earlier path in place.
    if (!base.isEmpty()) {
        // Zero and below use the picture without a number. For "XUTL1", 2 gives
        // blackParamager_Zizivivaz2.png and 0 gives blackParamager_Zizivivaz.png.
        if (newHomeBackground > 0)
            base += QString::number(newHomeBackground);
        m_homePicturePath =
            QStringLiteral("qrc:/Image/Function/screenDevice/") + base + QStringLiteral(".png");
    }
    // During a load the rows are about to be rebuilt, and onGetImageName() gives row 0 this path.
    // After a change by the user the rows already exist and must be updated here, along with the
    // entry of slot 0 if it is shown.
    if (flag) {
        m_picModel->setData(m_picModel->index(0), m_homePicturePath, 2);
        m_customDisplayTextModel->setPicPathAt(0, m_homePicturePath);
        m_order.setField(0, key("path"), m_homePicturePath);
        if (!m_order.entries().isEmpty())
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
    // Stored even if no row carries the slot, so that the next picture uploaded there gets this
    // time.
    m_screenTimes.insert(id, time);
    m_customDisplayTextModel->setTimeAt(displayRowOfId(id), time);
}

bool SRDisplayManager::deleteDisplayedPic()
{
    const QVariantMap current = m_picModel->get(m_picModel->currentIndex());
    // A missing id reads as 0, so having no current picture is refused in the same way as the home
    // page.
    const int id = current.value(key("id"), 0).toInt();
    if (id == 0) {
        prompt(key("warn"), tr("The home page cannot be deleted."));
        return false;
    }
    if (!m_device || !m_device->deleteImage(id)) {
        prompt(key("error"), tr("Failed to delete this picture"));
        return false;
    }
    // The map is a copy, so the name is still at hand after the row is removed; the other two
    // models are searched by it.
    const QString name = current.value(key("name")).toString();
    setReplaceId(id);
    m_picModel->removeAt(m_picModel->currentIndex());
    // The local file stays and merely loses its uploaded mark, so it can be sent again.
    m_devicePictureModel->setUploadedByName(name, false);
    m_customDisplayTextModel->removeAt(displayRowOfName(name));
    const int position = m_order.positionOf(id);
    // A picture that was not shown has no entry, and then the order has not changed.
    if (position >= 0) {
        m_order.entries().removeAt(position);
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
    // An empty map means that no row is current, so there is nothing to rename.
    if (current.isEmpty())
        return;
    const int id = current.value(key("id")).toInt();
    const QString oldName = current.value(key("name")).toString();
    if (!m_device || !m_device->setImageName(id, name)) {
        prompt(key("error"), tr("Failed to set the name."));
        return;
    }
    m_picModel->setData(m_picModel->index(row), name, 1);
    // The display list still has the old name at this point, so that is the one to search for.
    const int displayRow = displayRowOfName(oldName);
    if (displayRow >= 0)
        m_customDisplayTextModel->setData(m_customDisplayTextModel->index(displayRow), name,
                                          CustomDisplayTextModel::NameRole);
    if (m_order.setField(id, key("name"), name))
        emit playOrderListChanged();
    // The local file follows the new name, because the next load matches files to station rows by
    // name. An id of 0 means no local picture has the old name. The station is already renamed by
    // now, so a failure from here on only leaves the local file and its row under the old name.
    const int local = m_devicePictureModel->idByName(oldName);
    const QString path = localOf(m_devicePictureModel->picturePathById(local));
    if (local == 0 || !QFileInfo::exists(path))
        return;
    const QFileInfo info(path);
    const QString target = SafePath::childPath(info.absolutePath(), name + QLatin1Char('.') + info.suffix());
    QFile file(path);
    // QFile::rename() does not write over an existing file, so a name already taken in the folder
    // ends here.
    if (target.isEmpty() || !file.rename(target)) {
        qCInfo(lcStation) << "SRDisplayManager::renameDisplayedPic() cannot rename" << path
                          << file.errorString();
        return;
    }
    // The row changes after the file has moved, so that it does not point to a path that does not
    // exist.
    m_devicePictureModel->setPictureNameById(local, name);
    m_devicePictureModel->setPicturePathById(local, urlOf(target));
}

// --- Local pictures --------------------------------------------------------------------------------

void SRDisplayManager::loadLocalPictures()
{
    if (!m_folder.ensure("Failed to create user pictures directory:"))
        return;
    QStringList toScale;
    const QFileInfoList files = m_folder.scan(m_platform.defaultPicture, &toScale);
    m_devicePictureModel->clear();
    for (const QFileInfo &file : files)
        listLocalPicture(file.absoluteFilePath());
    // Listed once scaled; one already being scaled is listed when that ends.
    for (const QString &path : qAsConst(toScale)) {
        // Paths get into this set when scaling them in place has failed; they are listed unscaled
        // without another try.
        if (m_unscalable.contains(path))
            listLocalPicture(path);
        else if (!m_scaling.contains(path))
            storeScaled(path, path, false);
    }
    // Asked for after the listing because onGetPlayOrderList() copies the picture paths from the
    // rows filled here.
    emit emitGetPlayOrderList();
}

void SRDisplayManager::listLocalPicture(const QString &path)
{
    const QString url = urlOf(path);
    // Cut at the first dot, as uploadNewPic() does for the station's name, so that the two match:
    // "a.b.jpg" gives "a".
    const QString name = QFileInfo(path).completeBaseName().section(QLatin1Char('.'), 0, 0);
    // A later station row of the same name wins.
    int stored = -1;
    const QVector<PicInfo> &rows = m_picModel->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).id != 0 && rows.at(i).name == name)
            stored = i;
    }
    if (stored >= 0) {
        m_picModel->setData(m_picModel->index(stored), url, 2);
        m_customDisplayTextModel->setPicPathAt(stored, url);
    }
    // The uploaded mark is set when a station row has the same name.
    m_devicePictureModel->addPicture(url, name, stored >= 0, false);
}

namespace
{
// One picture at a time: decoding a large one takes memory and a core. A picture still being
// stored when the application ends is finished first: the image plugins go with the application.
QThreadPool &pictureWorker()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        // Registered once, when the pool is first used. The pool is not deleted, so it is still
        // there when the routine runs as the application object goes.
        qAddPostRoutine([] { pictureWorker().waitForDone(); });
        return p;
    }();
    return *pool;
}
} // namespace

void SRDisplayManager::storeScaled(const QString &source, const QString &target, bool chosen)
{
    // The set holds the targets being written, and callers check it first so that no two jobs
    // write one file. The signal is sent when the set gets its first target and again when it is
    // empty, not for each picture.
    m_scaling.insert(target);
    if (m_scaling.size() == 1)
        emit preparingPictureChanged();
    // The result goes with the manager: a picture finished after a device switch is listed at the
    // next page load.
    runOffThread(
        this, [source, target] { return ScreenPictureFolder::store(source, target); },
        [this, source, target, chosen](bool stored) {
            // Taken out whatever the result, or the path would be skipped at each later load and
            // the preparing state would not end.
            m_scaling.remove(target);
            if (stored) {
                listLocalPicture(target);
            } else if (chosen) {
                prompt(key("error"), tr("This picture cannot be read."));
            } else if (source == target) {
                // Still there unscaled: shown as it is rather than hidden and retried at every load.
                m_unscalable.insert(target);
                listLocalPicture(target);
            }
            if (m_scaling.isEmpty())
                emit preparingPictureChanged();
        },
        &pictureWorker());
}

void SRDisplayManager::addPictureWithDialog()
{
    if (!m_folder.ensure("Failed to create directory:"))
        return;
    const QString title = tr("Select Image");
    const QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString filter = tr("Images") + QStringLiteral(" (*.jpg *.jpeg *.png *.gif)");
    // The platform may supply its own file dialog; Qt's is used when it does not.
    const QString chosen = m_platform.openFile ? m_platform.openFile(title, start, filter)
                                               : QFileDialog::getOpenFileName(nullptr, title, start, filter);
    if (chosen.isEmpty())
        return;
    QSize size;
    const Budget::Check check = ScreenPictureFolder::checkPicture(chosen, &size);
    if (!check.ok()) {
        qCInfo(lcStation).noquote() << "Failed to load image:" << chosen << check.logText();
        prompt(key("error"), check.overBudget() ? check.userText() : tr("This picture cannot be read."));
        return;
    }
    // The name has no dot, so it is read back whole when the file is listed. A second import of
    // the same type within one second finds its name taken and is dropped.
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString target = m_folder.importTarget(chosen, name);
    // A target still being scaled may not be on disk yet, so importTarget() cannot see that it is
    // taken; the set can.
    if (target.isEmpty() || m_scaling.contains(target))
        return;
    // A picture the station shows as it is is copied at once; any other is decoded and scaled on a
    // worker thread, and listed when it is stored.
    if (ScreenPictureFolder::needsScaling(QFileInfo(chosen).size(), size))
        storeScaled(chosen, target, true);
    else if (ScreenPictureFolder::store(chosen, target))
        listLocalPicture(target);
}

void SRDisplayManager::removeDevicePicture(int id)
{
    // The id is that of the local picture, not a station slot, and the station's own copy is not
    // touched.
    const QString path = m_devicePictureModel->picturePathById(id);
    if (path.isEmpty() || m_devicePictureModel->pictureNameById(id).isEmpty()) {
        prompt(key("error"), tr("The image path is empty."));
        return;
    }
    // The file goes first: if it cannot be deleted, its row stays so that the list still matches
    // the folder.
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
    // Two ids are in play: pictureId is the local picture, id the station slot it would replace.
    const int id = currentPictureId();
    // In add mode sendPicture() picks a free slot itself, so it does not matter that the home page
    // is current.
    if (id == 0 && !addMode()) {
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
    // The file must carry the wanted name before it is sent, because uploadNewPic() takes the
    // station's name from the file name. An existing file of that name makes the rename fail.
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
    // The same rule as in uploadPictureFromFolder(): the home page is not replaced, but it may be
    // current while adding.
    if (id == 0 && !addMode()) {
        prompt(key("warn"), tr("The home page cannot be deleted."));
        return;
    }
    if (!m_folder.ensure("Failed to create directory:"))
        return;
    // Written to the folder first, since the transfer works from a file and its name becomes the
    // station's name.
    const QString path = m_folder.savePng(image, name);
    if (path.isEmpty())
        return;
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
    // The home page's row is counted too: with seven user pictures there are 8 rows, which is over
    // kLastSlot.
    if (rows > ScreenPlayOrder::kLastSlot) {
        emit pictureLimitReached();
        return;
    }
    // Not even the home page is listed, so the station's pictures have not been loaded.
    if (rows < 1) {
        emit pictureZero();
        return;
    }
    int slot = id;
    // Adding fills the lowest gap: with slots 0, 1 and 3 in use the picture goes to 2. Replacing
    // keeps the slot passed in.
    if (addMode()) {
        slot = smallestFreeId();
        if (slot < 0) {
            emit pictureLimitReached();
            return;
        }
    } else if (m_device) {
        m_device->preparePicture();
    }
    // Slot and path wait here for uploadNewPic(). There is one such pair, so one transfer can be
    // followed at a time. The path is set below once the device has taken the file.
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
        // The reply to that request rebuilds the lists, so nothing is added by hand here.
        return;
    }
    // In a replacement the old picture leaves all the lists before the new one is added, so that
    // its slot does not appear twice.
    if (!addMode()) {
        const int row = m_picModel->currentIndex();
        const QVariantMap old = m_picModel->get(row);
        const QString oldName = old.value(key("name")).toString();
        m_devicePictureModel->setUploadedByName(oldName, false);
        m_customDisplayTextModel->removeAt(displayRowOfName(oldName));
        // The default is -1 and not 0, so that a missing row cannot remove the home page's entry.
        const int position = m_order.positionOf(old.value(key("id"), -1).toInt());
        if (position >= 0)
            m_order.entries().removeAt(position);
        emit playOrderListChanged();
        m_picModel->removeAt(row);
    }
    const QString url = urlOf(filePath);
    // The new picture goes to the end of both models and of the play order, and is marked as
    // shown, which keeps rows, flags and entries in step.
    m_picModel->append(m_pendingPictureId, name, url);
    m_customDisplayTextModel->append(m_pendingPictureId, name, true, url,
                                     m_screenTimes.value(m_pendingPictureId, kDefaultTime));
    m_order.entries().append(ScreenPlayOrder::entry(m_pendingPictureId, name, url));
    emit playOrderListChanged();
    // Cleared only now, because the choice between adding and replacing above depends on it.
    setAddMode(false);
    prompt(key("success"), tr("Image uploaded successfully. "));
    emit uploadSuccess();
}
