#include "configengine.h"

#include "core/applog.h"
#include "core/budget.h"
#include "core/writebehind.h"
#include "platform/os/atomicfile.h"
#include "platform/os/installlayout.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaMethod>
#include <QStandardPaths>
#include <QTranslator>
#include <QtGlobal>

#include <cerrno>

QJsonDocument Engine::readJson(const QString &path, QJsonParseError *error, Budget::Input input)
{
    Budget::Check check;
    const QJsonDocument document = Budget::readJsonFile(path, Budget::of(input), &check, error);
    if (check.overBudget())
        qCCritical(lcApp).noquote() << "Engine::readJson()" << path << "is not read:" << check.logText();
    return document;
}

namespace
{
const QStringList &pathNames()
{
    static const QStringList names{
        QStringLiteral("AppVersion"),
        QStringLiteral("AppVersionType"),
        QStringLiteral("AppVer2ConfigPath"),
        QStringLiteral("AppVer3ConfigPath"),
        QStringLiteral("AppLanguagePath"),
        QStringLiteral("AppExtendPath"),
        QStringLiteral("AppUpdateFilePath"),
        QStringLiteral("AppOutsideFilePath"),
        QStringLiteral("TolvoDriverVersionsFilePath"),
        QStringLiteral("TolvoDriverVersionsURLFilePath"),
        QStringLiteral("FirmwareVersionsFilePath"),
        QStringLiteral("FirmwareVersionsURLFilePath"),
    };
    return names;
}

// What the readers of a key expect. A stored value of another JSON kind is converted only where
// the meaning stays the same; anything else would change a setting behind the user's back.
// "UserScale" is not listed: the window reads it itself and ignores what it cannot use.
enum class Kind { SwitchText, IntegerText, VersionText, Text, Number, NumberOrText };

Kind expectedKind(const QString &key, bool *known)
{
    static const QHash<QString, Kind> kinds{
        {QStringLiteral("StartUpAuto"), Kind::SwitchText},
        {QStringLiteral("MinimizeOnStartUp"), Kind::SwitchText},
        {QStringLiteral("MinimizeOnClose"), Kind::SwitchText},
        {QStringLiteral("PopWindow"), Kind::SwitchText},
        {QStringLiteral("OrvanePopup"), Kind::SwitchText},
        {QStringLiteral("WindowsPopup"), Kind::SwitchText},
        {QStringLiteral("HomepageAdDisplay"), Kind::SwitchText},
        {QStringLiteral("IsUserControlSize"), Kind::SwitchText},
        {QStringLiteral("IsLogin"), Kind::SwitchText},
        {QStringLiteral("isLanMode"), Kind::SwitchText},
        {QStringLiteral("isCrossScreenEnabled"), Kind::SwitchText},
        {QStringLiteral("isClipboardEnabled"), Kind::SwitchText},
        {QStringLiteral("TrayIconColor"), Kind::IntegerText},
        {QStringLiteral("SkinMode"), Kind::IntegerText},
        {QStringLiteral("ColorType"), Kind::IntegerText},
        {QStringLiteral("PreviousRecordedVersion"), Kind::VersionText},
        {QStringLiteral("Language"), Kind::Text},
        {QStringLiteral("togglePower"), Kind::Text},
        {QStringLiteral("UserName"), Kind::Text},
        {QStringLiteral("PassWord"), Kind::Text},
        {QStringLiteral("SurroundPanner"), Kind::Number},
        {QStringLiteral("battery"), Kind::NumberOrText},
    };
    const auto it = kinds.constFind(key);
    *known = it != kinds.constEnd() || key.endsWith(QLatin1String("_prodColorType"));
    return it != kinds.constEnd() ? *it : Kind::Number;
}

QString kindName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("text");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    default:
        return QStringLiteral("null");
    }
}

// The value in the kind its readers expect, or undefined when no conversion keeps its meaning.
// JSON null and the empty text stay: readers take both as "not set".
QJsonValue asExpectedKind(const QJsonValue &value, Kind kind)
{
    if (value.isNull() || (value.isString() && value.toString().isEmpty()))
        return value;
    switch (kind) {
    case Kind::SwitchText:
        if (value.isBool())
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return value.isString() ? value : QJsonValue(QJsonValue::Undefined);
    case Kind::IntegerText:
        if (value.isDouble() && qAbs(value.toDouble()) < 1e15 &&
            value.toDouble() == double(qint64(value.toDouble())))
            return QString::number(qint64(value.toDouble()));
        return value.isString() ? value : QJsonValue(QJsonValue::Undefined);
    case Kind::VersionText:
        if (value.isDouble())
            return QString::number(value.toDouble());
        return value.isString() ? value : QJsonValue(QJsonValue::Undefined);
    case Kind::Text:
        return value.isString() ? value : QJsonValue(QJsonValue::Undefined);
    case Kind::Number: {
        bool ok = false;
        const double number = value.isString() ? value.toString().trimmed().toDouble(&ok) : 0;
        if (ok && qIsFinite(number))
            return number;
        return value.isDouble() ? value : QJsonValue(QJsonValue::Undefined);
    }
    case Kind::NumberOrText:
        return value.isDouble() || value.isString() ? value : QJsonValue(QJsonValue::Undefined);
    }
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

ConfigEngine::KindCheck ConfigEngine::checkKinds(QJsonObject *object, QString *why)
{
    KindCheck result = KindCheck::Unchanged;
    for (auto it = object->begin(); it != object->end(); ++it) {
        bool known = false;
        const Kind kind = expectedKind(it.key(), &known);
        if (!known)
            continue;
        const QJsonValue stored = it.value();
        const QJsonValue converted = asExpectedKind(stored, kind);
        if (converted.isUndefined()) {
            *why = QStringLiteral("holds %1 for \"%2\", which cannot be read as its setting")
                       .arg(kindName(stored), it.key());
            return KindCheck::Rejected;
        }
        if (converted != stored) {
            qCInfo(lcApp).noquote()
                << "ConfigEngine:" << m_userFile << "held" << kindName(stored) << "for" << it.key()
                << "- read as" << kindName(converted)
                << QString::fromUtf8(QJsonDocument(QJsonArray{converted}).toJson(QJsonDocument::Compact))
                       .mid(1)
                       .chopped(1);
            it.value() = converted;
            result = KindCheck::Converted;
        }
    }
    return result;
}

ConfigEngine::ConfigEngine(QObject *parent) : QObject(parent), m_translator(new QTranslator(this)) {}

ConfigEngine::ConfigEngine(Clock &clock, QObject *parent) : ConfigEngine(parent)
{
    m_writeBehind =
        std::make_unique<WriteBehind>(clock, writeBehindMs, [this](const WriteBehind::Outcome &o) {
            if (o.written)
                m_saveFailing = false;
            else if (!o.skipped)
                reportWrite(o.path, o.code, o.text);
        });
}

// The writer goes while the store can still hear how its last writes ended.
ConfigEngine::~ConfigEngine()
{
    m_writeBehind.reset();
}

void ConfigEngine::flush()
{
    if (m_writeBehind)
        m_writeBehind->flush();
}

void ConfigEngine::setAppPaths(const QMap<QString, QString> &paths)
{
    for (const QString &name : pathNames())
        m_paths.insert(name, paths.value(name));
    m_document = QJsonDocument();
    m_userFile = appConfigPath() + QLatin1Char('/') + m_paths.value(QStringLiteral("AppVer3ConfigPath")) +
                 QStringLiteral("/config.json");
    m_defaultFile = dataDirPath() + QStringLiteral("/default") + QStringLiteral("/config.json");
    if (!QFileInfo::exists(m_defaultFile))
        qCCritical(lcApp).noquote() << "ConfigEngine: the default settings file" << m_defaultFile
                                    << "is missing; settings start empty";
    if (!createConfigFile())
        qCDebug(lcApp) << "Create User Config Error.";
}

bool ConfigEngine::createConfigFile()
{
    if (m_userFile.isEmpty())
        return false;
    if (QFileInfo(m_userFile).isFile()) {
        QString why;
        const QJsonDocument onDisk = readUserFile(&why);
        QJsonObject object = onDisk.object();
        const KindCheck check = onDisk.isObject() ? checkKinds(&object, &why) : KindCheck::Rejected;
        if (check == KindCheck::Unchanged) {
            m_document = onDisk;
            return true;
        }
        if (check == KindCheck::Converted) {
            m_document = QJsonDocument(object);
            return writeUserFile(m_userFile, m_document.toJson(QJsonDocument::Indented));
        }
        if (!setAsideDamagedFile(why))
            return false;
    }
    const QString folder = QFileInfo(m_userFile).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return false;
    if (QFileInfo::exists(m_userFile))
        return true;
    return writeUserFile(m_userFile, QByteArrayLiteral("{}"));
}

// The user file as a document; a null one, with the reason in *why, when it cannot be read, passes
// its budget (then it is not read at all) or holds no JSON object.
QJsonDocument ConfigEngine::readUserFile(QString *why)
{
    Budget::Check check;
    const QJsonDocument document =
        Budget::readJsonFile(m_userFile, Budget::of(Budget::Input::ConfigFile), &check);
    m_overBudget = check.overBudget() ? check : Budget::Check();
    // An unreadable file is named as such: "cannot be read: Permission denied".
    if (!check.ok())
        *why = check.isUnreadable() ? check.reason() : check.logText();
    else if (!document.isObject())
        *why = QStringLiteral("holds no JSON object");
    return document;
}

// A user file that cannot be used is kept beside under a new name instead of being overwritten by
// the next write; the store then starts from an empty object.
bool ConfigEngine::setAsideDamagedFile(const QString &why)
{
    const QString reason = why.isEmpty() ? QStringLiteral("holds no JSON object") : why;
    const QString target = Budget::setAside(m_userFile, reason, "ConfigEngine::setAsideDamagedFile()");
    if (target.isEmpty())
        return false;
    // Too large to read: the user learns that the settings start over, once the window is up.
    if (m_overBudget.overBudget()) {
        const QString message = m_overBudget.userText() + QLatin1Char(' ') +
                                tr("It was kept as %1 and the default settings are used.").arg(target);
        m_overBudget = Budget::Check();
        QMetaObject::invokeMethod(
            this, [this, message] { emit fileSetAside(message); }, Qt::QueuedConnection);
    }
    return true;
}

QJsonDocument ConfigEngine::currentDocument()
{
    if (!m_document.isNull())
        return m_document;
    QString unusable;
    QJsonDocument onDisk = readUserFile(&unusable);
    if (!onDisk.isObject()) {
        if (QFileInfo(m_userFile).isFile())
            setAsideDamagedFile(unusable);
        return onDisk;
    }
    QJsonObject object = onDisk.object();
    QString why;
    // The store owns its file: once read, it is kept, as a save keeps what it wrote, so the next
    // settings read does not open and parse the file again.
    switch (checkKinds(&object, &why)) {
    case KindCheck::Unchanged:
        m_document = onDisk;
        return m_document;
    case KindCheck::Converted:
        m_document = QJsonDocument(object);
        return m_document;
    case KindCheck::Rejected:
        setAsideDamagedFile(why);
        break;
    }
    return QJsonDocument();
}

QJsonValue ConfigEngine::value(const QString &key, bool useDefault)
{
    const QJsonDocument document = currentDocument();
    if (document.isObject()) {
        const QJsonValue v = document.object().value(key);
        if (!v.isUndefined() || !useDefault)
            return v;
    } else if (!useDefault) {
        return QJsonValue(QString());
    }

    const QJsonDocument defaults = Engine::readJson(m_defaultFile);
    if (!defaults.isObject())
        return QJsonValue(QString());
    const QJsonValue d = defaults.object().value(key);
    if (d.isUndefined())
        return document.isObject() ? d : QJsonValue(QString());
    setValue(key, d);
    return d;
}

void ConfigEngine::setValue(const QString &key, const QJsonValue &value)
{
    QJsonDocument document = currentDocument();
    QJsonObject object = document.object();
    object.insert(key, value);
    document.setObject(object);
    saveConfig(document);
    emit configChanged(key);
}

void ConfigEngine::saveConfig(const QJsonDocument &document)
{
    m_document = document;
    if (m_writeBehind && !m_userFile.isEmpty())
        m_writeBehind->write(m_userFile, document);
    else
        writeUserFile(m_userFile, document.toJson(QJsonDocument::Indented));
}

// Every failed write is logged; the user hears of it once, until a write succeeds again, so a
// full disk does not bring a toast at every change.
bool ConfigEngine::writeUserFile(const QString &path, const QByteArray &data)
{
    AtomicFile::Error error;
    if (AtomicFile::write(path, data, &error)) {
        m_saveFailing = false;
        return true;
    }
    reportWrite(path, error.code, error.text);
    return false;
}

void ConfigEngine::reportWrite(const QString &path, int code, const QString &text)
{
    qCCritical(lcApp).noquote() << m_fileKind + QStringLiteral(" is not created:") << path << "-" << text;
    // Until the toast is wired, nobody hears it: the first failure after that still tells.
    if (!m_saveFailing && isSignalConnected(QMetaMethod::fromSignal(&ConfigEngine::saveFailed))) {
        m_saveFailing = true;
        emit saveFailed(tr("Could not save settings: %1").arg(code == ENOSPC ? tr("disk full") : text));
    }
}

QString ConfigEngine::appDirPath()
{
    return QCoreApplication::applicationDirPath();
}

QString ConfigEngine::dataDirPath()
{
    return InstallLayout::dataFolder();
}

QString ConfigEngine::appConfigPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString ConfigEngine::appDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
