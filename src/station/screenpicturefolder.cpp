#include "station/screenpicturefolder.h"

#include "core/configengine.h"
#include "platform/os/atomicfile.h"
#include "platform/os/safepath.h"
#include "station/stationlog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryFile>

namespace
{
constexpr qint64 kShrinkAbove = 2097152;
constexpr int kJpegQuality = 85;
const QSize kScreenSize(960, 540);
const QStringList kPictureFilters{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                  QStringLiteral("*.gif")};
} // namespace

bool ScreenPictureFolder::ensure(const char *failureLog)
{
    m_path = ConfigEngine::appDataPath() + QStringLiteral("/screenPicture/");
    if (QDir().mkpath(m_path))
        return true;
    qCInfo(lcStation) << failureLog << m_path;
    return false;
}

Budget::Check ScreenPictureFolder::checkPicture(const QString &path)
{
    // The header tells the size before any pixel memory is taken: a small file may claim a huge picture.
    const Budget::Limits &limits = Budget::of(Budget::Input::Picture);
    const Budget::Check bytes = Budget::checkBytes(limits, QFileInfo(path).size());
    if (!bytes.ok())
        return bytes;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return Budget::Check::failed(Budget::Input::Picture,
                                     QStringLiteral("cannot be read: ") + reader.errorString());
    return Budget::checkPixels(limits, size);
}

QByteArray ScreenPictureFolder::shrunk(const QString &path)
{
    const Budget::Check check = checkPicture(path);
    if (!check.ok()) {
        qCInfo(lcStation).noquote() << "SRDisplayManager: not shrunk:" << path << check.logText();
        return {};
    }
    // Decoded at the size the station needs where the format can (JPEG decodes smaller at once).
    QImageReader reader(path);
    const QSize size = reader.size();
    if (reader.supportsOption(QImageIOHandler::ScaledSize) &&
        (size.width() > kScreenSize.width() || size.height() > kScreenSize.height()))
        reader.setScaledSize(size.scaled(kScreenSize, Qt::KeepAspectRatio));
    QImage image = reader.read();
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

QFileInfoList ScreenPictureFolder::scan(const QString &defaultPicture)
{
    const QString logo = m_path + QStringLiteral("Logo.png");
    if (!QFileInfo::exists(logo)) {
        const QString source =
            defaultPicture.isEmpty()
                ? ConfigEngine::dataDirPath() + QStringLiteral("/default/screenPicture/Logo.png")
                : defaultPicture;
        if (!QFileInfo::exists(source))
            qCInfo(lcStation) << "Default logo image not found:" << source;
        else if (QFile::copy(source, logo))
            qCInfo(lcStation) << "SRDisplayManager: default picture copied to" << logo;
        else
            qCInfo(lcStation) << "SRDisplayManager: cannot copy the default picture to" << logo;
    }
    QDir folder(m_path);
    folder.setNameFilters(kPictureFilters);
    const QFileInfoList files =
        folder.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed | QDir::IgnoreCase);
    QFileInfoList listed;
    for (const QFileInfo &file : files) {
        const QString path = file.absoluteFilePath();
        // A picture past its budget (put there by hand or by an older version) is left alone, unlisted.
        const Budget::Check check = checkPicture(path);
        if (check.overBudget()) {
            qCInfo(lcStation).noquote() << "SRDisplayManager: not listed:" << path << check.logText();
            continue;
        }
        if (file.size() > kShrinkAbove) {
            // Written whole over the same name: the picture is never missing, even if this fails.
            const QByteArray bytes = shrunk(path);
            AtomicFile::Error error;
            if (!bytes.isEmpty() && !AtomicFile::write(path, bytes, &error))
                qCInfo(lcStation) << "SRDisplayManager: cannot shrink" << path << error.text;
        }
        listed.append(file);
    }
    qCDebug(lcStation) << "Loaded" << files.size() << m_path;
    return listed;
}

QString ScreenPictureFolder::import(const QString &chosen, const QString &name)
{
    const QFileInfo info(chosen);
    const QString target = SafePath::childPath(m_path, name + QLatin1Char('.') + info.suffix());
    if (target.isEmpty() || QFileInfo::exists(target)) {
        qCInfo(lcStation) << "SRDisplayManager::addPictureWithDialog() not copied to" << target;
        return {};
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
        return {};
    }
    return target;
}

QString ScreenPictureFolder::savePng(const QImage &image, const QString &name)
{
    const QString path = SafePath::childPath(m_path, name + QStringLiteral(".png"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    AtomicFile::Error error;
    if (path.isEmpty() || !image.save(&buffer, "PNG") || !AtomicFile::write(path, bytes, &error)) {
        qCInfo(lcStation) << "Failed to save QML image to:" << path << error.text;
        return {};
    }
    return path;
}
