#pragma once
#include "core/budget.h"

#include <QByteArray>
#include <QFileInfoList>
#include <QImage>
#include <QString>
#include <QStringList>

// The user's local folder of station pictures (in the application data): what it lists, and the
// copies made into it. A picture is kept only at the size the station shows, so that nothing decodes
// a large one again. Knows no device and no page.
class ScreenPictureFolder
{
public:
    // Creates the folder when missing; false, logged with failureLog, when it cannot be.
    bool ensure(const char *failureLog);
    QString path() const { return m_path; }

    // The pictures to list, oldest first. Copies defaultPicture in as "Logo.png" when that is missing;
    // leaves out pictures past their budget. Pictures still to be scaled (needsScaling) are not
    // listed but named in *toScale, to be scaled in place (store) before they are listed.
    QFileInfoList scan(const QString &defaultPicture, QStringList *toScale);
    // Where a picture chosen in the dialog is copied as name with its suffix; empty (logged) when
    // that name is not free.
    QString importTarget(const QString &chosen, const QString &name) const;
    // Writes image as name.png over any picture of that name; its path, or empty (logged).
    QString savePng(const QImage &image, const QString &name);

    // The picture's file size and pixels against their budget, read from its header only; *size gets
    // the pixels read (invalid when unread).
    static Budget::Check checkPicture(const QString &path, QSize *size = nullptr);
    // Whether a picture is kept only scaled: a file above 2 MiB, or more pixels than the station shows.
    static bool needsScaling(qint64 fileSize, const QSize &size);
    // Copies source to target (source itself: in place), scaled to the station's screen when it
    // needs that, never over another file. Scaling decodes the picture, up to a second for a large
    // one: call it off the window's thread. False (logged) when nothing was written.
    static bool store(const QString &source, const QString &target);

private:
    // The file scaled to fit 960 x 540 as JPEG data; empty when it cannot be read.
    static QByteArray shrunk(const QString &path);

    QString m_path;
};
