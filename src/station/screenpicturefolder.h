#pragma once
#include "core/budget.h"

#include <QByteArray>
#include <QFileInfoList>
#include <QImage>
#include <QString>

// The user's local folder of station pictures (in the application data): what it lists, and the
// copies made into it, shrunk to what the station shows. Knows no device and no page.
class ScreenPictureFolder
{
public:
    // Creates the folder when missing; false, logged with failureLog, when it cannot be.
    bool ensure(const char *failureLog);
    QString path() const { return m_path; }

    // The pictures to list, oldest first. Copies defaultPicture in as "Logo.png" when that is missing;
    // leaves out pictures past their budget and shrinks large ones in place.
    QFileInfoList scan(const QString &defaultPicture);
    // Copies chosen into the folder as name with its suffix, shrunk when large; the copy's path, or
    // empty (logged) when nothing was copied.
    QString import(const QString &chosen, const QString &name);
    // Writes image as name.png over any picture of that name; its path, or empty (logged).
    QString savePng(const QImage &image, const QString &name);

    // The picture's file size and pixels against their budget, read from its header only.
    static Budget::Check checkPicture(const QString &path);

private:
    // The file shrunk to fit 960 x 540 as JPEG data; empty when it cannot be read or passes its budget.
    static QByteArray shrunk(const QString &path);

    QString m_path;
};
