// Station lighting and screen of the simulated library. Setters work on their getters' entries:
//   "DgCurLightModel"         the light strip's "ModelID", the charging-status "Mode", the "ONOFF" switch;
//   "DgLightSwitch"           the nameplate light's "ModelID";
//   "DgLightModelInfo", "DgChargeLightModelInfo"  light-strip and nameplate parameters by "ID";
//   "SingleDgLightModelInfo"  gradient end colours by "ID": LED 0 is R1-B1, LED 15 is R2-B2;
//   "DgLightMode"             a headset's single light;
//   "ImageName", "PlayOrderList", "ScreenTimeList", "ScreenBackGround"  the screen's pictures.
// A device without the entry refuses the write. Sent pictures land in
// <AppLocalDataLocation>/virtual-devices/<id>.screen/<slot>; "pictureMs" (default 200, negative:
// never) is how long a transfer takes.
#include "platform/os/atomicfile.h"
#include "platform/os/safepath.h"
#include "platform/tolvodevice/devicelibrarylog.h"
#include "platform/tolvodevice/virtualbackend.h"
#include "platform/tolvodevice/virtualdevice.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace
{
const QString kId = QStringLiteral("ID");
// Entries of the play order carry their slot under this key, while the picture names and times
// carry it under "ID"; a lookup has to use the key of the list it searches.
const QString kImgId = QStringLiteral("ImgID");
const QString kImageName = QStringLiteral("ImageName");
const QString kPlayOrder = QStringLiteral("PlayOrderList");
const QString kTimes = QStringLiteral("ScreenTimeList");
// Highest picture slot. Uploads take 1 to 7; slot 0 gets a display time but no upload, rename or
// deletion.
constexpr int kLastSlot = 7;
constexpr int kDefaultPictureMs = 200;
constexpr int kEndLed = 15;

// Tests only that the key is there, so an entry holding an empty map still accepts writes. The
// result is handed on as the setter's own answer, and on false nothing has changed.
bool mergeExisting(VirtualDeviceState &d, const QString &entry, const QVariantMap &values)
{
    if (!d.state.contains(entry))
        return false;
    d.merge(entry, values);
    return true;
}

// Parameters of one effect, kept by its "ID" in entry.
bool putEffectInfo(VirtualDeviceState &d, const QString &entry, const QVariantMap &info)
{
    // Without this check a missing "ID" would read as 0 and the values would land on effect 0.
    if (!d.state.contains(entry) || !info.contains(kId))
        return false;
    QVariantMap effects = d.state.value(entry).toMap();
    // An unknown ID yields an empty map, so the first write creates that effect. With {"3":
    // {"Speed": 1, "R": 255}} stored, {"ID": 3, "Speed": 2} leaves {"Speed": 2, "R": 255} under
    // "3".
    QVariantMap effect = effects.value(QString::number(info.value(kId).toInt())).toMap();
    // Other keys in info are dropped, and a key that info lacks keeps its stored value instead of
    // becoming 0.
    for (const char *key : {"Brightness", "Speed", "R", "G", "B"}) {
        const QString k = QString::fromLatin1(key);
        if (info.contains(k))
            effect.insert(k, info.value(k).toInt());
    }
    effects.insert(QString::number(info.value(kId).toInt()), effect);
    // effects is a copy of the stored map, so the change counts only once it is put back.
    d.put(entry, effects);
    return true;
}

// Position of the first entry whose key equals id, or -1. An entry without the key reads as 0 and
// so matches id 0.
int indexOfId(const QVariantList &list, const QString &key, int id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).toMap().value(key).toInt() == id)
            return i;
    }
    return -1;
}

// The presence of the name list marks a device with a picture screen; an empty list counts, as a
// screen may hold no pictures yet.
bool holdsPictures(const VirtualDeviceState &d)
{
    return d.state.contains(kImageName);
}
} // namespace

// Callers must expect an empty result and treat it as having no folder: sendPicture refuses and
// deleteImage leaves the files alone.
QString VirtualBackend::screenFolder(const QString &id) const
{
    const QString name = SafePath::toPlainComponent(id, SafePath::Form::Encoded);
    return SafePath::childPath(stateFolder(), name + QStringLiteral(".screen"));
}

// Second half of sendPicture: after the delay it lists the slot's name and fires
// updatePictureCompleted. With a negative delay neither happens, so the slot stays unlisted
// although its file is written.
void VirtualBackend::finishPictureAfter(const QString &id, int slot, const QString &name, int afterMs)
{
    if (afterMs < 0)
        return;
    // Captures copies because it runs after the caller has returned, and looks the device up by id
    // again since it may be gone by then.
    auto finish = [this, id, slot, name] {
        const VirtualDeviceStatePtr device = find(id);
        if (!device)
            return;
        {
            // Held for the state change only; the block ends before the save is scheduled and the
            // event fired.
            QMutexLocker lock(&device->mutex);
            QVariantList names = device->state.value(kImageName).toList();
            // A slot that is already listed keeps its name: sending dog.png to a slot called "cat"
            // replaces the picture but not the name. The signal is fired either way.
            if (indexOfId(names, kId, slot) < 0) {
                names.append(QVariantMap{{kId, slot}, {QStringLiteral("Name"), name}});
                device->put(kImageName, names);
                device->dirty = false;
            }
        }
        scheduleSave(device);
        VirtualEventSpec event;
        event.device = id;
        event.signal = QStringLiteral("updatePictureCompleted");
        fireEvent(event, false);
    };
    // With m_worker as context, the timer runs finish in that object's thread and drops it if the
    // object is destroyed first.
    runOnLibraryThread([this, afterMs, finish] { QTimer::singleShot(afterMs, m_worker, finish); }, false);
}

bool VirtualStationCalls::setDgStripModel(int modelId)
{
    // The BaseDevice call is a plain argument, so it runs before call() is entered. The lambda
    // makes the state change, and its bool says whether the device accepted it.
    return call(QStringLiteral("setDgStripModel"), {modelId}, BaseDevice::setDgStripModel(modelId),
                [modelId](VirtualDeviceState &d) {
                    // setDgLightMode and setDgLightSwitch write to this same entry; merging one
                    // field leaves theirs alone.
                    return mergeExisting(d, QStringLiteral("DgCurLightModel"),
                                         {{QStringLiteral("ModelID"), modelId}});
                });
}

bool VirtualStationCalls::setDgNameplateModel(int modelId)
{
    return call(
        QStringLiteral("setDgNameplateModel"), {modelId}, BaseDevice::setDgNameplateModel(modelId),
        [modelId](VirtualDeviceState &d) {
            return mergeExisting(d, QStringLiteral("DgLightSwitch"), {{QStringLiteral("ModelID"), modelId}});
        });
}

bool VirtualStationCalls::setDgStripModelInfo(const QVariantMap &info)
{
    // Capturing info by reference is sound only while the lambda runs before call() returns.
    return call(QStringLiteral("setDgStripModelInfo"), {info}, BaseDevice::setDgStripModelInfo(info),
                [&info](VirtualDeviceState &d) {
                    return putEffectInfo(d, QStringLiteral("DgLightModelInfo"), info);
                });
}

bool VirtualStationCalls::setDgNameplateModelInfo(const QVariantMap &info)
{
    return call(QStringLiteral("setDgNameplateModelInfo"), {info}, BaseDevice::setDgNameplateModelInfo(info),
                [&info](VirtualDeviceState &d) {
                    return putEffectInfo(d, QStringLiteral("DgChargeLightModelInfo"), info);
                });
}

// Sets one end of a gradient per call, so a full gradient takes two. LED_NUM 15 with R 255, G 0, B
// 10 writes R2 255, G2 0, B2 10 and keeps R1, G1 and B1.
bool VirtualStationCalls::setDgSingleLightModelInfo(const QVariantMap &info)
{
    return call(
        QStringLiteral("setDgSingleLightModelInfo"), {info}, BaseDevice::setDgSingleLightModelInfo(info),
        [&info](VirtualDeviceState &d) {
            const QString entry = QStringLiteral("SingleDgLightModelInfo");
            // The default of -1 makes a missing LED_NUM a refusal rather than a write to LED 0.
            const int led = info.value(QStringLiteral("LED_NUM"), -1).toInt();
            if (!d.state.contains(entry) || !info.contains(kId) || (led != 0 && led != kEndLed))
                return false;
            const QString end = led == 0 ? QStringLiteral("1") : QStringLiteral("2");
            QVariantMap effects = d.state.value(entry).toMap();
            const QString id = QString::number(info.value(kId).toInt());
            QVariantMap effect = effects.value(id).toMap();
            effect.insert(QStringLiteral("ModelID"), info.value(kId).toInt());
            // Both ends share one brightness, so the later call decides it. Unlike in
            // putEffectInfo, a value missing from info is stored as 0.
            effect.insert(QStringLiteral("Brightness"), info.value(QStringLiteral("Brightness")).toInt());
            for (const char *c : {"R", "G", "B"})
                effect.insert(QString::fromLatin1(c) + end, info.value(QString::fromLatin1(c)).toInt());
            effects.insert(id, effect);
            d.put(entry, effects);
            return true;
        });
}

// The names cross over: this setter fills "DgLightMode", while setDgLightMode writes into
// "DgCurLightModel". The map is merged unfiltered.
bool VirtualStationCalls::setDgCurLightModel(const QVariantMap &info)
{
    return call(
        QStringLiteral("setDgCurLightModel"), {info}, BaseDevice::setDgCurLightModel(info),
        [&info](VirtualDeviceState &d) { return mergeExisting(d, QStringLiteral("DgLightMode"), info); });
}

bool VirtualStationCalls::setDgLightMode(const QVariantMap &mode)
{
    return call(QStringLiteral("setDgLightMode"), {mode}, BaseDevice::setDgLightMode(mode),
                [&mode](VirtualDeviceState &d) {
                    // The && stops before the merge, so a map without "Mode" changes nothing
                    // instead of storing mode 0.
                    return mode.contains(QStringLiteral("Mode")) &&
                           mergeExisting(
                               d, QStringLiteral("DgCurLightModel"),
                               {{QStringLiteral("Mode"), mode.value(QStringLiteral("Mode")).toInt()}});
                });
}

bool VirtualStationCalls::setDgLightSwitch(const QVariantMap &state)
{
    return call(QStringLiteral("setDgLightSwitch"), {state}, BaseDevice::setDgLightSwitch(state),
                [&state](VirtualDeviceState &d) {
                    // A missing "ONOFF" becomes -1 and is refused like any other value besides 0
                    // and 1, so it can't pass for off.
                    const int on = state.value(QStringLiteral("ONOFF"), -1).toInt();
                    return (on == 0 || on == 1) && mergeExisting(d, QStringLiteral("DgCurLightModel"),
                                                                 {{QStringLiteral("ONOFF"), on}});
                });
}

bool VirtualStationCalls::setPlayOrderList(const QVariantList &order, int shownCount)
{
    return call(QStringLiteral("setPlayOrderList"), {QVariant(order), shownCount},
                BaseDevice::setPlayOrderList(order, shownCount), [&order, shownCount](VirtualDeviceState &d) {
                    // The range is checked first because mid() would take a length of -1 as the
                    // whole list. A count of 0 is allowed and stores an empty order; 3 of 7
                    // pictures stores the first three.
                    if (!holdsPictures(d) || shownCount < 0 || shownCount > order.size())
                        return false;
                    // The station plays the shown pictures only; the rest of the order is its slots.
                    d.put(kPlayOrder, order.mid(0, shownCount));
                    return true;
                });
}

bool VirtualStationCalls::setScreenTime(int id, int seconds)
{
    return call(QStringLiteral("setScreenTime"), {id, seconds}, BaseDevice::setScreenTime(id, seconds),
                [id, seconds](VirtualDeviceState &d) {
                    // Slot 0 and a time of 0 seconds are accepted, and the slot need not hold a
                    // picture.
                    if (!holdsPictures(d) || id < 0 || id > kLastSlot || seconds < 0)
                        return false;
                    QVariantList times = d.state.value(kTimes).toList();
                    const QVariantMap entry{{kId, id}, {QStringLiteral("Time"), seconds}};
                    const int at = indexOfId(times, kId, id);
                    if (at < 0)
                        times.append(entry);
                    else
                        times[at] = entry;
                    d.put(kTimes, times);
                    return true;
                });
}

bool VirtualStationCalls::setScreenDeviceParam(int wallpaper)
{
    return call(QStringLiteral("setScreenDeviceParam"), {wallpaper},
                BaseDevice::setScreenDeviceParam(wallpaper), [wallpaper](VirtualDeviceState &d) {
                    if (!holdsPictures(d) || wallpaper < 0)
                        return false;
                    // Replaces the whole entry with a list of one map, since the reply form
                    // follows the stored type and a list answers as "DataList".
                    d.put(QStringLiteral("ScreenBackGround"),
                          QVariantList{QVariantMap{{QStringLiteral("background"), wallpaper}}});
                    return true;
                });
}

bool VirtualStationCalls::setImageName(int id, const QString &name)
{
    return call(QStringLiteral("setImageName"), {id, name}, BaseDevice::setImageName(id, name),
                [id, &name](VirtualDeviceState &d) {
                    QVariantList names = d.state.value(kImageName).toList();
                    const int at = indexOfId(names, kId, id);
                    // No holdsPictures check is needed: without the entry the list is empty and
                    // the search gives -1.
                    if (id == 0 || at < 0)
                        return false;
                    names[at] = QVariantMap{{kId, id}, {QStringLiteral("Name"), name}};
                    d.put(kImageName, names);
                    return true;
                });
}

// Removes a picture from the name list, the play order and the times, then its file. The name list
// decides whether the slot exists; if it isn't there, nothing else is touched.
bool VirtualStationCalls::deleteImage(int id)
{
    const QString folder = VirtualBackend::instance().screenFolder(deviceId());
    return call(QStringLiteral("deleteImage"), {id}, BaseDevice::deleteImage(id),
                [id, &folder](VirtualDeviceState &d) {
                    QVariantList names = d.state.value(kImageName).toList();
                    const int at = indexOfId(names, kId, id);
                    if (id == 0 || at < 0)
                        return false;
                    names.removeAt(at);
                    d.put(kImageName, names);
                    for (const QString &entry : {kPlayOrder, kTimes}) {
                        const QString key = entry == kPlayOrder ? kImgId : kId;
                        QVariantList list = d.state.value(entry).toList();
                        const int i = indexOfId(list, key, id);
                        if (i >= 0) {
                            list.removeAt(i);
                            d.put(entry, list);
                        }
                    }
                    // With an empty folder the path would be "/3", at the root of the file system.
                    // The result of the removal is ignored, so a listed picture without a file can
                    // still be deleted.
                    if (!folder.isEmpty())
                        QFile::remove(folder + QLatin1Char('/') + QString::number(id));
                    return true;
                });
}

// Changes nothing; it only answers whether the device can take pictures.
bool VirtualStationCalls::preparePicture()
{
    return call(QStringLiteral("preparePicture"), {}, BaseDevice::preparePicture(),
                [](VirtualDeviceState &d) { return holdsPictures(d); });
}

// Works in two steps: the file is copied into the slot during the call, and finishPictureAfter
// lists it once the transfer time has passed. Until then a new slot can be neither renamed nor
// deleted.
bool VirtualStationCalls::sendPicture(const QString &filePath, int id)
{
    const QString device = deviceId();
    const QString folder = VirtualBackend::instance().screenFolder(device);
    int afterMs = -1;
    const bool ok =
        call(QStringLiteral("sendPicture"), {filePath, id}, BaseDevice::sendPicture(filePath, id),
             [&](VirtualDeviceState &d) {
                 QByteArray bytes;
                 // The cheap checks come first, so the source is read only for a valid slot on a
                 // device with a screen. An unreadable or empty file is refused before anything is
                 // written.
                 if (!holdsPictures(d) || id < 1 || id > kLastSlot || folder.isEmpty() ||
                     !AtomicFile::read(filePath, &bytes) || bytes.isEmpty())
                     return false;
                 AtomicFile::Error error;
                 if (!QDir().mkpath(folder) ||
                     !AtomicFile::write(folder + QLatin1Char('/') + QString::number(id), bytes, &error)) {
                     qCCritical(lcDeviceLibrary).noquote()
                         << "VirtualDevice::sendPicture() cannot keep the picture in" << folder << error.text;
                     return false;
                 }
                 // Taken from the device's state, so each device can have its own transfer time; a
                 // negative value passes through unchanged.
                 afterMs = d.state.value(QStringLiteral("pictureMs"), kDefaultPictureMs).toInt();
                 return true;
             });
    // afterMs is set only where the lambda succeeds, so a refused picture starts no timer.
    // baseName() stops at the first dot: "cat.v2.png" is listed as "cat".
    if (ok)
        VirtualBackend::instance().finishPictureAfter(device, id, QFileInfo(filePath).baseName(), afterMs);
    return ok;
}
