/*
 * Holds what the knob panels show: the knobs and panel places taken once from the device profile,
 * two option lists and one text for each action. loadRollerKeys() must have filled a list before
 * rollerKeyAt() can answer from it. One pass over the entries fills both texts and codes, so a row
 * number picked from the shown texts is also the row of its code. Change signals go out only when
 * the shown content differs.
 */
#include "keyboard/kbremapknobsstate.h"

#include "core/deviceprofile.h"
#include "device/keyboarddatahandler.h"
#include "keyboard/keyboardlog.h"
#include "keyboard/knobrecords.h"

#include <QJsonObject>

#include <cmath>

namespace
{
QString field(const char *name)
{
    return QString::fromLatin1(name);
}
} // namespace

KBRemapKnobsState::KBRemapKnobsState(const QString &deviceName, QObject *parent) : QObject(parent)
{
    QJsonObject profile;
    // Without a readable profile the members keep their defaults: no knob of any kind, and both
    // panels at 0, 0.
    if (!DeviceProfile::readProfile(deviceName, &profile))
        return;
    const QJsonObject support = profile.value(QLatin1String("isSupport")).toObject();
    // A flag missing from the profile, or not a boolean, counts as false.
    const auto flag = [&support](const char *name) { return support.value(QLatin1String(name)).toBool(); };
    m_profile.left = flag("isSupportLeftKnob");
    m_profile.right = flag("isSupportRightKnob");
    m_profile.forword = flag("isSupportForwordKnob");
    m_profile.back = flag("isSupportBackKnob");
    m_profile.click = flag("isSupportClickKnob");
    // Fractions are cut off toward zero, so 12.7 becomes 12. A missing rectangle or axis gives 0.
    const auto corner = [&profile](const char *rect, const char *axis) {
        return std::trunc(
            profile.value(QLatin1String(rect)).toObject().value(QLatin1String(axis)).toDouble());
    };
    m_profile.lrRotate[0] = corner("lrRotateRec", "x");
    m_profile.lrRotate[1] = corner("lrRotateRec", "y");
    m_profile.fbRotate[0] = corner("fbRotateRec", "x");
    m_profile.fbRotate[1] = corner("fbRotateRec", "y");
}

bool KBRemapKnobsState::anyKnob() const
{
    return m_profile.left || m_profile.right || m_profile.forword || m_profile.back || m_profile.click;
}

QString KBRemapKnobsState::text(int rollerType) const
{
    // Actions count from 1 and the array from 0: action 5, press, reads m_texts[4].
    return rollerType >= 1 && rollerType <= 5 ? m_texts[rollerType - 1] : QString();
}

void KBRemapKnobsState::setRollerText(int rollerType, const QString &text)
{
    if (rollerType < 1 || rollerType > 5 || m_texts[rollerType - 1] == text)
        return;
    m_texts[rollerType - 1] = text;
    emit textsChanged();
}

QVariantList KBRemapKnobsState::loadRollerKeys(const QString &which)
{
    // A name other than these two answers an empty list and leaves both loaded lists untouched.
    const bool roller = which == QLatin1String("roller");
    if (!roller && which != QLatin1String("clicked"))
        return {};
    KeyBoardDataHandler reader;
    const QVariantList entries = reader.getKeyList(which, QStringLiteral("kb_common.json"));
    QList<QPair<QString, QString>> codes;
    QVariantList texts;
    for (const QVariant &value : entries) {
        const QVariantMap entry = value.toMap();
        codes.append({entry.value(field("type")).toString(), entry.value(field("code")).toString()});
        texts.append(entry.value(field("text")));
    }
    (roller ? m_lists.rollerCodes : m_lists.clickedCodes) = codes;
    // The codes are already replaced at this point, even if the texts turn out equal. A slot run
    // by the signal below therefore finds texts and codes from the same load.
    QVariantList &shown = roller ? m_lists.rollerTexts : m_lists.clickedTexts;
    if (shown != texts) {
        shown = texts;
        roller ? emit rollerListChanged() : emit clickedListChanged();
    }
    return texts;
}

QVariantList KBRemapKnobsState::rollerKeyAt(int index, int rollerType) const
{
    // Only press uses the clicked codes; every other rollerType, even one outside 1 to 5, falls to
    // the roller codes.
    const QList<QPair<QString, QString>> &codes =
        rollerType == knob::kPress ? m_lists.clickedCodes : m_lists.rollerCodes;
    if (index < 0 || index >= codes.size()) {
        qCDebug(lcKeyboard) << "Index out of range:" << index;
        return {};
    }
    return {codes.at(index).first, codes.at(index).second};
}
