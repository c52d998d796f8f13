/*
 * Keeps what the screen pages show and looks things up in it for SRDisplayManager, which derives
 * from it. The setters signal a change only when setIfChanged() reports one, so writing the same
 * value again is quiet. The lookups walk the models' rows on each call, so a row number they
 * return holds until the next insert or removal.
 */
#include "station/screenpagestate.h"

#include "core/setifchanged.h"
#include "station/screenplayorder.h"

#include <QSet>

ScreenPageState::ScreenPageState(QObject *parent)
    : QObject(parent), m_devicePictureModel(new ScreenPictureModel(this)),
      m_customDisplayTextModel(new CustomDisplayTextModel(this)), m_picModel(new PicModel(this))
{
}

void ScreenPageState::setPicModel(PicModel *value)
{
    if (setIfChanged(m_picModel, value))
        emit picModelChanged();
}

void ScreenPageState::setLatestColor(const QString &value)
{
    if (setIfChanged(m_latestColor, value))
        emit latestColorChanged();
}

void ScreenPageState::setWallpapers(const QVariantList &value)
{
    if (setIfChanged(m_wallpapers, value))
        emit wallpapersChanged();
}

void ScreenPageState::setAddMode(bool value)
{
    if (setIfChanged(m_addMode, value))
        emit addModeChanged();
}

void ScreenPageState::setReplaceId(int value)
{
    if (setIfChanged(m_replaceId, value))
        emit replaceIdChanged();
}

void ScreenPageState::setPicUploadName(const QString &value)
{
    if (setIfChanged(m_picUploadName, value))
        emit picUploadNameChanged();
}

int ScreenPageState::currentPictureId() const
{
    // A result without an id counts as slot 0, which the upload methods refuse to replace.
    return m_picModel->get(m_picModel->currentIndex()).value(QStringLiteral("id"), 0).toInt();
}

int ScreenPageState::displayRowOfId(int id) const
{
    const QVector<CustomDisplayTextInfo> &rows = m_customDisplayTextModel->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).itemId == id)
            return i;
    }
    return -1;
}

// Names are compared with case; of two equal names the first row wins.
int ScreenPageState::displayRowOfName(const QString &name) const
{
    const QVector<CustomDisplayTextInfo> &rows = m_customDisplayTextModel->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).name == name)
            return i;
    }
    return -1;
}

int ScreenPageState::smallestFreeId() const
{
    // Slot 0 is not counted, so it can never be handed out. Rows with ids 0, 1, 2 and 4 give 3.
    QSet<int> taken;
    for (const PicInfo &row : m_picModel->rows()) {
        if (row.id >= 1 && row.id <= ScreenPlayOrder::kLastSlot)
            taken.insert(row.id);
    }
    for (int id = 1; id <= ScreenPlayOrder::kLastSlot; ++id) {
        if (!taken.contains(id))
            return id;
    }
    return -1;
}
