/*
 * Turns the JSON text of a scenario into checked device and event specifications for the simulated
 * library. parseVirtualScenario reads the devices first and then the events, since an event is
 * kept only if its device is listed. The helpers return false after writing one message to the
 * caller's error string, and the first such failure ends the parse without a result. Faulty single
 * delays are the exception: they are collected in the scenario's refused list and the parse goes
 * on. Event arguments are matched against the signals of BaseDevice through Qt's meta-object and
 * stored already converted to the parameter types.
 */
#include "platform/tolvodevice/virtualscenario.h"

#include "platform/tolvodevice/basedevice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QSet>

#include <cmath>

namespace
{

// The result is always false, so a parser can report and leave in one statement. The error pointer
// may be null when the caller wants no message.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

bool optionalObject(const QJsonObject &o, const char *key, QVariantMap *out, QString *error,
                    const QString &where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // A missing key is a success that leaves *out as it was, so defaults survive. An explicit null
    // is not undefined and is refused below.
    if (v.isUndefined())
        return true;
    if (!v.isObject())
        return fail(error, QStringLiteral("%1: \"%2\" is not an object").arg(where, key));
    *out = v.toObject().toVariantMap();
    return true;
}

bool optionalBool(const QJsonObject &o, const char *key, bool *out, QString *error, const QString &where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // As with objects, a missing key keeps the caller's default. The numbers 0 and 1 are not
    // accepted in place of false and true.
    if (v.isUndefined())
        return true;
    if (!v.isBool())
        return fail(error, QStringLiteral("%1: \"%2\" is not true or false").arg(where, key));
    *out = v.toBool();
    return true;
}

bool checkFaults(const QVariantMap &faults, QString *error, const QString &where)
{
    for (auto it = faults.cbegin(); it != faults.cend(); ++it) {
        const QVariant &v = it.value();
        // false is the one plain value allowed; true is refused. An object passes unless its
        // "times" is negative, so {"times": 2} is accepted and {"times": -1} is not.
        if (v.userType() == QMetaType::Bool && !v.toBool())
            continue;
        if (v.userType() == QMetaType::QVariantMap) {
            const QVariantMap m = v.toMap();
            if (m.contains(QStringLiteral("times")) && m.value(QStringLiteral("times")).toInt() < 0)
                return fail(error, QStringLiteral("%1: fail \"%2\" has negative times").arg(where, it.key()));
            continue;
        }
        return fail(error,
                    QStringLiteral("%1: fail \"%2\" is neither false nor an object").arg(where, it.key()));
    }
    return true;
}

QString jsonText(const QJsonValue &value)
{
    // The value is wrapped in an array because a QJsonDocument holds only an array or an object at
    // its top. Cutting the first and last byte removes the brackets again: [2.5] becomes 2.5, and
    // a string keeps its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Keeps the delays that are whole milliseconds within the cap; each other one is refused on its
// own, so that one slip in a scenario does not take its devices away.
bool parseDelays(const QJsonObject &o, QVariantMap *out, QStringList *refused, QString *error,
                 const QString &where)
{
    const QJsonValue v = o.value(QStringLiteral("delayMs"));
    if (v.isUndefined())
        return true;
    if (!v.isObject())
        return fail(error, QStringLiteral("%1: \"delayMs\" is not an object").arg(where));
    const QJsonObject delays = v.toObject();
    for (auto it = delays.constBegin(); it != delays.constEnd(); ++it) {
        // A value that is no number reads as -1 and fails the range test. Fractions fail the floor
        // comparison: 20 is kept, 20.5 is refused. The cap is tested before the cast to int.
        const double ms = it.value().toDouble(-1);
        if (it.value().isDouble() && ms >= 0 && ms <= kMaxVirtualDelayMs && ms == std::floor(ms)) {
            out->insert(it.key(), static_cast<int>(ms));
            continue;
        }
        refused->append(QStringLiteral("%1: delayMs \"%2\" is %3, not a whole number of milliseconds from 0 "
                                       "to %4; the operation runs without delay")
                            .arg(where, it.key(), jsonText(it.value()))
                            .arg(kMaxVirtualDelayMs));
    }
    return true;
}

bool parseFailNumberAfter(const QJsonObject &o, int *out, QString *error, const QString &where)
{
    const QJsonValue v = o.value(QStringLiteral("failNumberAfter"));
    if (v.isUndefined())
        return true;
    const double n = v.toDouble(-1);
    // Accepts whole numbers from 1 to 1000000, so 0, 2.5 and the string "3" all fail. Unlike a bad
    // delay, a bad count rejects the whole scenario.
    if (!v.isDouble() || n < 1 || n > 1000000 || n != std::floor(n))
        return fail(error, QStringLiteral("%1: \"failNumberAfter\" is not a count of calls").arg(where));
    *out = static_cast<int>(n);
    return true;
}

QString shortName(const QString &name)
{
    // Keeps what stands before the first underscore, so "Mouse_Pro" gives "Mouse". A name without
    // one is returned whole, and one that starts with it gives an empty string.
    const int cut = name.indexOf(QLatin1Char('_'));
    return cut < 0 ? name : name.left(cut);
}

void applyDefaults(VirtualDeviceSpec &d)
{
    // A Bluetooth device that states no address gets its serial as the address; an address given
    // in the scenario is left alone.
    if (d.list.value(QStringLiteral("connectType")).toString() == QLatin1String("ble") &&
        !d.list.contains(QStringLiteral("address")))
        d.list.insert(QStringLiteral("address"), d.list.value(QStringLiteral("serial")).toString());
    // Fills only keys that are absent, so whatever the scenario states in "info" wins, even an
    // empty value. This is why the defaults run after "info" has been read.
    auto fill = [&d](const QString &key, const QVariant &value) {
        if (!d.info.contains(key))
            d.info.insert(key, value);
    };
    fill(QStringLiteral("DeviceName"), shortName(d.list.value(QStringLiteral("name")).toString()));
    fill(QStringLiteral("DeviceRealName"), d.list.value(QStringLiteral("name")).toString());
    fill(QStringLiteral("DeviceType"), d.list.value(QStringLiteral("type")).toInt());
    fill(QStringLiteral("ConnectType"), d.list.value(QStringLiteral("connectType")).toString());
    fill(QStringLiteral("ChipType"), 0);
}

// "pairing": {"result": true | false | null, "delayMs": n}; both keys optional.
bool parsePairing(const QJsonObject &o, VirtualPairingSpec *out, QString *error, const QString &where)
{
    const QJsonValue v = o.value(QStringLiteral("pairing"));
    if (v.isUndefined())
        return true;
    if (!v.isObject())
        return fail(error, where + QStringLiteral(": \"pairing\" is not an object"));
    const QJsonObject p = v.toObject();
    // Three cases are told apart: null means silence, true or false an outcome, and a missing key
    // leaves the default in *out. value() gives undefined and not null for a missing key, so the
    // first test does not catch it.
    const QJsonValue result = p.value(QStringLiteral("result"));
    if (result.isNull())
        out->result = VirtualPairingSpec::Silent;
    else if (result.isBool())
        out->result = result.toBool() ? VirtualPairingSpec::Success : VirtualPairingSpec::Failure;
    else if (!result.isUndefined())
        return fail(error, where + QStringLiteral(": pairing \"result\" is not true, false or null"));
    const QJsonValue delay = p.value(QStringLiteral("delayMs"));
    if (!delay.isUndefined()) {
        const double ms = delay.toDouble(-1);
        // The limit is tested before the casts, so they stay within int. The cast back finds
        // fractions: 1500.5 becomes 1500 and no longer matches.
        if (!delay.isDouble() || ms < 0 || ms > 3600000 || ms != static_cast<double>(static_cast<int>(ms)))
            return fail(error,
                        where + QStringLiteral(": pairing \"delayMs\" is not a count of milliseconds"));
        out->delayMs = static_cast<int>(ms);
    }
    return true;
}

bool parseDevice(const QJsonValue &value, int index, VirtualDeviceSpec *out, QStringList *refused,
                 QString *error)
{
    // Messages name the device by its position until its id is known, and by the id from then on.
    const QString where = QStringLiteral("device %1").arg(index);
    if (!value.isObject())
        return fail(error, where + QStringLiteral(": not an object"));
    const QJsonObject o = value.toObject();
    // Everything is gathered in a local object and copied to *out only at the end, so a failed
    // parse leaves the caller's object untouched.
    VirtualDeviceSpec d;
    d.source = o;
    d.id = o.value(QStringLiteral("id")).toString();
    if (d.id.isEmpty())
        return fail(error, where + QStringLiteral(": no \"id\""));
    const QString named = QStringLiteral("device \"%1\"").arg(d.id);
    if (!o.value(QStringLiteral("list")).isObject())
        return fail(error, named + QStringLiteral(": no \"list\" object"));
    d.list = o.value(QStringLiteral("list")).toObject().toVariantMap();
    // The chain stops at the first failure, so the error string holds the message of that one and
    // is not overwritten by later checks.
    if (!optionalObject(o, "info", &d.info, error, named) ||
        !optionalObject(o, "state", &d.state, error, named) ||
        !optionalObject(o, "fail", &d.fail, error, named) ||
        !parseDelays(o, &d.delayMs, refused, error, named) ||
        !parseFailNumberAfter(o, &d.failNumberAfter, error, named) ||
        !optionalBool(o, "open", &d.open, error, named) ||
        !optionalBool(o, "factory", &d.factory, error, named) || !parsePairing(o, &d.pairing, error, named))
        return false;
    if (!checkFaults(d.fail, error, named))
        return false;
    applyDefaults(d);
    *out = d;
    return true;
}

bool parseEvent(const QJsonValue &value, int index, VirtualEventSpec *out, QString *error)
{
    const QString where = QStringLiteral("event %1").arg(index);
    if (!value.isObject())
        return fail(error, where + QStringLiteral(": not an object"));
    const QJsonObject o = value.toObject();
    VirtualEventSpec e;
    e.device = o.value(QStringLiteral("device")).toString();
    e.signal = o.value(QStringLiteral("signal")).toString();
    // Something other than a list gives no arguments here, and the event then fits only a signal
    // without parameters.
    e.args = o.value(QStringLiteral("args")).toArray().toVariantList();
    e.afterMs = o.value(QStringLiteral("afterMs")).toInt(0);
    if (e.afterMs < 0)
        return fail(error, where + QStringLiteral(": negative afterMs"));
    const int signal = virtualSignalIndex(e.signal, e.args.size());
    // The order matters: convertSignalArgs needs a valid index and runs only if one was found. It
    // changes e.args in place, so the stored event holds values of the signal's own types.
    if (signal < 0 || !convertSignalArgs(signal, e.args))
        return fail(
            error,
            where +
                QStringLiteral(": no signal %1 taking these %2 arguments").arg(e.signal).arg(e.args.size()));
    *out = e;
    return true;
}

} // namespace

std::optional<VirtualScenario> parseVirtualScenario(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        fail(error, QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
        return std::nullopt;
    }
    if (!doc.isObject()) {
        fail(error, QStringLiteral("not a JSON object"));
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    VirtualScenario s;
    if (!optionalObject(root, "deviceMap", &s.deviceMap, error, QStringLiteral("scenario")))
        return std::nullopt;

    const QJsonValue devices = root.value(QStringLiteral("devices"));
    // A missing list is fine and gives no devices, since toArray() is then empty; any other type
    // is an error. The events below follow the same rule.
    if (!devices.isUndefined() && !devices.isArray()) {
        fail(error, QStringLiteral("\"devices\" is not a list"));
        return std::nullopt;
    }
    QSet<QString> ids;
    const QJsonArray deviceArray = devices.toArray();
    for (int i = 0; i < deviceArray.size(); ++i) {
        VirtualDeviceSpec d;
        if (!parseDevice(deviceArray.at(i), i, &d, &s.refused, error))
            return std::nullopt;
        // Ids have to be unique because events refer to their device by id alone.
        if (ids.contains(d.id)) {
            fail(error, QStringLiteral("device \"%1\" is listed twice").arg(d.id));
            return std::nullopt;
        }
        ids.insert(d.id);
        s.devices.append(d);
    }

    const QJsonValue events = root.value(QStringLiteral("events"));
    if (!events.isUndefined() && !events.isArray()) {
        fail(error, QStringLiteral("\"events\" is not a list"));
        return std::nullopt;
    }
    const QJsonArray eventArray = events.toArray();
    for (int i = 0; i < eventArray.size(); ++i) {
        VirtualEventSpec e;
        // An event is checked before its device is looked up, so a malformed one fails the
        // scenario even if its device is not listed.
        if (!parseEvent(eventArray.at(i), i, &e, error))
            return std::nullopt;
        // Unplugging a device is deleting its entry: its events go quiet with it.
        if (ids.contains(e.device))
            s.events.append(e);
    }
    return s;
}

int virtualSignalIndex(const QString &name, int argCount)
{
    const QMetaObject &mo = BaseDevice::staticMetaObject;
    // Starting at methodOffset() leaves out what BaseDevice inherits, such as the signals of
    // QObject. Name and number of parameters decide, and the lowest matching index wins; parameter
    // types are left to convertSignalArgs.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() == QMetaMethod::Signal && m.parameterCount() == argCount &&
            QString::fromLatin1(m.name()) == name)
            return i;
    }
    return -1;
}

bool convertSignalArgs(int signalIndex, QVariantList &args)
{
    // The index must be one that virtualSignalIndex returned. On failure the arguments before the
    // faulty one may already be converted, so the list should not be used then.
    const QMetaMethod m = BaseDevice::staticMetaObject.method(signalIndex);
    if (m.parameterCount() != args.size())
        return false;
    for (int i = 0; i < args.size(); ++i) {
        const int type = m.parameterType(i);
        QVariant &arg = args[i];
        if (arg.userType() == type)
            continue;
        // A whole-number double from JSON is a fine int; a map is no int.
        const bool scalarTarget = type == QMetaType::Int || type == QMetaType::QString;
        // Several numeric types are listed because Qt may carry a JSON number as a double or as a
        // 64-bit integer.
        const bool scalarSource = arg.userType() == QMetaType::Double || arg.userType() == QMetaType::Int ||
                                  arg.userType() == QMetaType::LongLong ||
                                  arg.userType() == QMetaType::QString || arg.userType() == QMetaType::Bool;
        // Both sides have to be scalar or both not. A bool parameter does not count as a scalar
        // target, so it takes only a value that is already a bool and was passed by the type test
        // above.
        if (scalarTarget != scalarSource)
            return false;
        // Refuses fractions that a conversion to int would silently lose: 3.0 passes and becomes
        // 3, 3.5 does not.
        if (type == QMetaType::Int && arg.userType() == QMetaType::Double &&
            arg.toDouble() != static_cast<double>(static_cast<int>(arg.toDouble())))
            return false;
        // Settles what the tests above leave open: for an int parameter the text "7" becomes 7,
        // while "abc" fails.
        if (!arg.convert(type))
            return false;
    }
    return true;
}
