/*
 * Keeps the local folder of station pictures: it makes the folder, lists its files and writes new
 * ones into it. ensure() has to run first, as it sets the path that the other non-static methods
 * build on. scan() sorts the files into those ready to list and those to scale, and store() does
 * the scaling through shrunk(). checkPicture() and needsScaling() hold the rules for both, and
 * being static they need no folder.
 */
#include "station/screenpicturefolder.h"

#include "core/configengine.h"
#include "platform/os/atomicfile.h"
#include "platform/os/safepath.h"
#include "station/stationlog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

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
    // The trailing slash matters: scan() appends "Logo.png" directly to this path.
    m_path = ConfigEngine::appDataPath() + QStringLiteral("/screenPicture/");
    if (QDir().mkpath(m_path))
        return true;
    qCInfo(lcStation) << failureLog << m_path;
    return false;
}

Budget::Check ScreenPictureFolder::checkPicture(const QString &path, QSize *size)
{
    // The header tells the size before any pixel memory is taken: a small file may claim a huge picture.
    const Budget::Limits &limits = Budget::of(Budget::Input::Picture);
    const Budget::Check bytes = Budget::checkBytes(limits, QFileInfo(path).size());
    if (!bytes.ok())
        return bytes;
    QImageReader reader(path);
    const QSize pixels = reader.size();
    // A file refused for its bytes has returned above, so *size then keeps the value the caller
    // gave it.
    if (size)
        *size = pixels;
    if (!pixels.isValid())
        return Budget::Check::failed(Budget::Input::Picture,
                                     QStringLiteral("cannot be read: ") + reader.errorString());
    return Budget::checkPixels(limits, pixels);
}

bool ScreenPictureFolder::needsScaling(qint64 fileSize, const QSize &size)
{
    // A file of exactly 2097152 bytes at 960 x 540 is kept as it is; one of 961 x 540 is scaled.
    // An invalid size is -1 by -1, so such a file is judged by its bytes alone.
    return fileSize > kShrinkAbove || size.width() > kScreenSize.width() ||
           size.height() > kScreenSize.height();
}

QByteArray ScreenPictureFolder::shrunk(const QString &path)
{
    // Decoded at the size the station needs: JPEG decodes smaller at once, PNG a row at a time, so
    // a large picture never takes its full size in memory.
    QImageReader reader(path);
    const QSize size = reader.size();
    // The aspect ratio is kept: 4000 x 3000 is decoded at 720 x 540.
    if (size.width() > kScreenSize.width() || size.height() > kScreenSize.height())
        reader.setScaledSize(size.scaled(kScreenSize, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) {
        qCInfo(lcStation) << "无法加载图片" << path << reader.errorString();
        return {};
    }
    // This changes little for a picture reduced above. One that is here for its file size alone is
    // enlarged instead: 480 x 270 becomes 960 x 540.
    image = image.scaled(kScreenSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The data is JPEG whatever the source was; store() writes it under the target name it was
    // given.
    if (!image.save(&buffer, "JPEG", kJpegQuality))
        return {};
    return bytes;
}

QFileInfoList ScreenPictureFolder::scan(const QString &defaultPicture, QStringList *toScale)
{
    const QString logo = m_path + QStringLiteral("Logo.png");
    // An existing Logo.png is left as it is. When the copy fails, the scan goes on without it.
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
    // Time alone sorts the newest first; Reversed makes it oldest first.
    const QFileInfoList files =
        folder.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed | QDir::IgnoreCase);
    QFileInfoList listed;
    for (const QFileInfo &file : files) {
        const QString path = file.absoluteFilePath();
        // A picture past its budget (put there by hand or by an older version) is left alone, unlisted.
        QSize size;
        const Budget::Check check = checkPicture(path, &size);
        if (check.overBudget()) {
            qCInfo(lcStation).noquote() << "SRDisplayManager: not listed:" << path << check.logText();
            continue;
        }
        if (needsScaling(file.size(), size))
            toScale->append(path);
        else
            listed.append(file);
    }
    qCDebug(lcStation) << "Loaded" << files.size() << m_path;
    return listed;
}

QString ScreenPictureFolder::importTarget(const QString &chosen, const QString &name) const
{
    // The suffix comes from the chosen file, so a PNG stays a .png under its new name.
    const QString target = SafePath::childPath(m_path, name + QLatin1Char('.') + QFileInfo(chosen).suffix());
    if (target.isEmpty() || QFileInfo::exists(target)) {
        qCInfo(lcStation) << "SRDisplayManager::addPictureWithDialog() not copied to" << target;
        return {};
    }
    return target;
}

bool ScreenPictureFolder::store(const QString &source, const QString &target)
{
    // The two are compared as text, so a caller who means "in place" must pass the same spelling
    // twice.
    const bool inPlace = source == target;
    bool stored = false;
    AtomicFile::Error error;
    QSize size;
    const Budget::Check check = checkPicture(source, &size);
    if (!inPlace && QFileInfo::exists(target)) {
        error.text = QStringLiteral("the name is taken");
    } else if (needsScaling(QFileInfo(source).size(), size)) {
        // Written whole: a picture scaled in place is never missing, even if this fails.
        QByteArray bytes;
        // Scaling decodes the picture, so one that failed its check is not decoded. Its bytes stay
        // empty, which makes the result false.
        if (check.ok())
            bytes = shrunk(source);
        else
            qCInfo(lcStation).noquote() << "SRDisplayManager: not shrunk:" << source << check.logText();
        stored = !bytes.isEmpty() && AtomicFile::write(target, bytes, &error);
    } else {
        // A file in place that needs no scaling counts as stored, though nothing is written.
        stored = inPlace || QFile::copy(source, target);
    }
    if (!stored)
        qCInfo(lcStation) << "SRDisplayManager: cannot store" << source << "as" << target << error.text;
    return stored;
}

QString ScreenPictureFolder::savePng(const QImage &image, const QString &name)
{
    const QString path = SafePath::childPath(m_path, name + QStringLiteral(".png"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    AtomicFile::Error error;
    // The picture is encoded in memory first, and the tests stop at the first failure: a refused
    // name or a failed encoding leaves an existing file untouched.
    if (path.isEmpty() || !image.save(&buffer, "PNG") || !AtomicFile::write(path, bytes, &error)) {
        qCInfo(lcStation) << "Failed to save QML image to:" << path << error.text;
        return {};
    }
    return path;
}
