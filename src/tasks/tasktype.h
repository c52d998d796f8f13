#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class BaseDevice;
class ReadDataHandler;

// How one kind of request takes part in the latest-request rule.
struct TaskRule {
    bool setsLatest = false;        // enqueuing it makes it the latest requested kind
    bool tracksLayer = false;       // it also sets the latest requested layer, and staleness compares it
    bool dropWhenStale = false;     // given up before it runs once a newer request superseded it
    bool withholdWhenStale = false; // its reply is withheld when superseded while it ran
    bool keptOnResume = false;      // a command or settings write: survives the discard on resume
    bool single = false;            // not queued again while one waits or runs
};

// The opened device's information map, as the engine cached it when the device was set.
struct DeviceFacts {
    QString deviceName;
    int chipType = 0;
    QString connectType;
    int deviceType = 0;
    int oldDeviceType = 0;
    QString oldName;
};

// What a kind's device call is handed on the engine's thread.
class TaskCall
{
public:
    TaskCall(ReadDataHandler &engine, BaseDevice *device, const DeviceFacts &facts,
             const QVariantMap &request)
        : m_engine(engine), m_device(device), m_facts(facts), m_request(request)
    {
    }

    // The engine's own kinds run the settings transfer through it.
    ReadDataHandler &engine() const { return m_engine; }
    // Never null inside a kind's call, unless the kind runs without a device.
    BaseDevice *device() const { return m_device; }
    const DeviceFacts &facts() const { return m_facts; }
    // A key the request was queued with.
    QVariant value(const char *key) const { return m_request.value(QString::fromLatin1(key)); }
    // Delivered at once, superseded or not: progress and failures of a long read.
    void answer(const QVariant &reply);
    void progress(int percent);
    void error(const QString &message);
    // A pause the device needs, on the engine's clock; it holds the engine's thread only.
    void pause(int ms) const;

private:
    ReadDataHandler &m_engine;
    BaseDevice *m_device;
    const DeviceFacts &m_facts;
    const QVariantMap &m_request;
};

// One kind of request a family asks of the task engine: its number, its name (logs), its rule,
// the request keys its requesting signal's arguments fill, and the device call that makes the
// reply. A family defines its kinds in its own folder; the engine learns them on first use.
struct TaskKind {
    int id = -1;  // the number it is queued under; unique among all families
    QString name; // "ReadDpiList"
    TaskRule rule;
    QStringList keys; // the request keys, in the order of the requesting signal's arguments
    // The engine's thread: calls the device and returns the reply, which is delivered unless a newer
    // request superseded it; an invalid QVariant delivers nothing (commands).
    std::function<QVariant(TaskCall &call)> run;
    // Run even when no device is open (with device() null).
    bool runsWithoutDevice = false;
};

// Rules by letter, as the kinds' definitions write them.
namespace TaskRules
{
// A read of the page in front: sets the latest kind, dropped and withheld once superseded.
TaskRule latestRead();
// Sets the latest kind and is dropped once superseded, but a reply that was read goes out.
TaskRule latestBlock();
// A command or write: never given up; setsLatest says whether it supersedes the reads before it.
TaskRule command(bool setsLatest);
} // namespace TaskRules

namespace TaskTypes
{

// A request of this kind is superseded: the kind is no longer the latest requested one or, for
// the layered key reads, its "LayerID" is no longer the latest requested layer.
bool isStale(const QVariantMap &request, const TaskRule &rule, int latestType, int latestLayer);

// The request map {"TaskType": kind, keys...}.
QVariantMap request(int type, const QVariantMap &keys = {});

int typeOf(const QVariantMap &request);

} // namespace TaskTypes
