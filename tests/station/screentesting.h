/*
 * Builds a display manager on a virtual station and wires its read requests straight back to it,
 * so a test can act and compare without waiting. Small builders shape the lists a station state
 * holds, make() opens the station and connects the manager, and load() also fills the page. The
 * last helpers turn what the manager shows into short strings that are easy to compare.
 */
#pragma once
// A station with a screen and its display manager, with the read chain answered straight from the
// device, as the task engine would.

#include "core/promptmanager.h"
#include "platform/tolvodevice/virtualdevices.h"
#include "station/srdisplaymanager.h"
#include "stationtesting.h"

#include <QSignalSpy>

#include <memory>

namespace orvane::test
{

// Order and duplicates are kept: {{0, "Data"}} becomes one map with ID 0 and Name "Data".
inline QVariantList idNames(std::initializer_list<std::pair<int, const char *>> names)
{
    QVariantList out;
    for (const auto &n : names)
        out.append(QVariantMap{{"ID", n.first}, {"Name", QString::fromUtf8(n.second)}});
    return out;
}

inline QVariantList imgIds(std::initializer_list<int> ids)
{
    QVariantList out;
    for (int id : ids)
        out.append(QVariantMap{{"ImgID", id}});
    return out;
}

inline QVariantList times(std::initializer_list<std::pair<int, int>> list)
{
    QVariantList out;
    for (const auto &t : list)
        out.append(QVariantMap{{"ID", t.first}, {"Time", t.second}});
    return out;
}

// Names [Data 0, a 1, b 3], order [3, 0], times {1: 5, 3: 9}.
inline QVariantMap screenState()
{
    return {{"ScreenInfo", QVariantMap{{"isScreen", true}}},
            {"ScreenBackGround", QVariantList{QVariantMap{{"background", 0}}}},
            {"ImageName", idNames({{0, "Data"}, {1, "a"}, {3, "b"}})},
            {"PlayOrderList", imgIds({3, 0})},
            {"ScreenTimeList", times({{1, 5}, {3, 9}})},
            {"pictureMs", 0}};
}

class ScreenFixture
{
public:
    // Returns null when the station cannot be opened, so check the result before use. The fixture
    // owns the manager, and a second call destroys the one made before.
    SRDisplayManager *make(const QTemporaryDir &dir, const QVariantMap &state = screenState(),
                           const QVariantMap &fail = {}, const QString &name = "NQF4 PLUS")
    {
        // The old manager goes first because it was given a raw pointer to the device replaced on
        // the next line.
        manager.reset();
        device = openStation(dir, name, 5, state, fail);
        if (!device)
            return nullptr;
        manager = std::make_unique<SRDisplayManager>(nullptr, device.data(), &prompt, name);
        SRDisplayManager *m = manager.get();
        BaseDevice *d = device.data();
        using M = SRDisplayManager;
        // Request, device read and answer all run inside the emit, since sender and context are
        // one object in one thread. With m as context the connections end with the manager, so the
        // captured pointers are not used after it.
        QObject::connect(m, &M::emitGetHomeBackground, m,
                         [m, d] { m->onGetHomeBackground(d->getScreenBackGround()); });
        QObject::connect(m, &M::emitGetImageName, m, [m, d] { m->onGetImageName(d->getImageName()); });
        QObject::connect(m, &M::emitGetPlayOrderList, m,
                         [m, d] { m->onGetPlayOrderList(d->getPlayOrderList()); });
        QObject::connect(m, &M::emitGetScreenTime, m, [m, d] { m->onGetScreenTime(d->getScreenTimeList()); });
        return m;
    }

    // Loads the page and forgets the reads it made.
    SRDisplayManager *load(const QTemporaryDir &dir, const QVariantMap &state = screenState(),
                           const QVariantMap &fail = {})
    {
        SRDisplayManager *m = make(dir, state, fail);
        if (m) {
            m->loadInfo(25);
            VirtualDevices::clearJournal();
        }
        return m;
    }

    // Toasts gather over the life of the fixture; another make() does not clear them.
    QStringList toasts() const
    {
        QStringList out;
        for (const QList<QVariant> &call : shown)
            out << call.at(0).toString() + ": " + call.at(1).toString();
        return out;
    }

    // Members are destroyed in reverse order, so the manager ends before the spy, the prompt and
    // the device it was given. The spy also needs prompt to be built before it.
    QSharedPointer<BaseDevice> device;
    PromptManager prompt;
    QSignalSpy shown{&prompt, &PromptManager::displayPromptPopup};
    std::unique_ptr<SRDisplayManager> manager;
};

// "id:name" of each play-order entry.
inline QStringList orderOf(const SRDisplayManager *m)
{
    QStringList out;
    for (const QVariant &v : m->playOrderList()) {
        const QVariantMap e = v.toMap();
        out << e.value("imgID").toString() + ":" + e.value("name").toString();
    }
    return out;
}

// "id:name:shown:time" of each display-list row.
inline QStringList displayOf(const SRDisplayManager *m)
{
    QStringList out;
    for (const CustomDisplayTextInfo &row : m->customDisplayTextModel()->rows())
        out << QString("%1:%2:%3:%4")
                   .arg(row.itemId)
                   .arg(row.name)
                   .arg(row.isShow ? "shown" : "hidden")
                   .arg(row.time);
    return out;
}

} // namespace orvane::test
