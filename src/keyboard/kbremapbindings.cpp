#include "keyboard/kbremapbindings.h"

#include "keyboard/kbremapfields.h"
#include "keyboard/kbremapheldstate.h"
#include "keyboard/kbremapkeyboardstate.h"
#include "keyboard/kbremapkeywriter.h"
#include "keyboard/kbremapknobsstate.h"
#include "keyboard/kbremaplinks.h"
#include "keyboard/keypairs.h"
#include "macro/macromanager.h"

#include <QCoreApplication>
#include <QCursor>
#include <QHash>

using namespace kbremap;

namespace
{
constexpr int kMacro = 8;
constexpr int kFunction = 9;
} // namespace

KBRemapBindings::KBRemapBindings(const KBRemapLinks &links, KBRemapKeyWriter *writer,
                                 KBRemapKeyboardState *keyboard, KBRemapKnobsState *knobs,
                                 KBRemapHeldState *held, QObject *parent)
    : QObject(parent), m_links(links), m_writer(writer), m_kb(keyboard), m_knobs(knobs), m_held(held)
{
}

// --- On-device profiles ----------------------------------------------------------------------------

void KBRemapBindings::onConfigInfoList(QVariantMap retMap)
{
    if (retMap != m_kb->configReply())
        m_kb->setConfigReply(retMap);
    const QStringList names =
        profilenames::fromConfigList(retMap.value(key("DataList")).toList(), [](const QString &name) {
            return QCoreApplication::translate("KBRemapManager", name.toUtf8().constData());
        });
    m_kb->setProfileNameList(names);
    if (m_knobs->anyKnob()) {
        emit knobKeysWanted();
        m_knobs->loadRollerKeys(QStringLiteral("roller"));
        m_knobs->loadRollerKeys(QStringLiteral("clicked"));
    }
}

void KBRemapBindings::retranslateProfileNames()
{
    if (m_kb->configReply().isEmpty())
        return;
    onConfigInfoList(m_kb->configReply());
}

void KBRemapBindings::onProfileControlClicked(QQuickItem *item)
{
    if (!item)
        return;
    if (m_writer->currentKey() < 0) {
        pickProfileControl(item);
        return;
    }
    const QVariant profileIndex = item->property("profileIndex");
    m_writer->write(kFunction,
                    QVariantMap{{key("type"), item->property("type").toInt()},
                                {key("code"), item->property("code").toInt()},
                                {key("profileIndex"), profileIndex.isValid() ? profileIndex.toInt() : 0},
                                {key("url"), item->property("url").toString()}});
}

void KBRemapBindings::pickProfileControl(QObject *control)
{
    if (!control)
        return;
    const int code = control->property("code").toInt();
    QVariantMap held{{key("code"), code},
                     {key("type"), control->property("type").toInt()},
                     {key("url"), control->property("url").toString()}};
    if (code == kProfileSwitch)
        held.insert(key("profileIndex"), control->property("profileIndex").toInt());
    m_writer->setHeldCharacter(held);
    m_held->setDisplayed(true);
    m_held->setDisplayImage(control->property("url").toString());
    const QPoint pos = QCursor::pos();
    m_held->setX(pos.x());
    m_held->setY(pos.y());
    m_links.toast(QStringLiteral("tip"),
                  QCoreApplication::translate("KBRemapManager", "Right-click to deselect"));
}

// --- Macros on keys --------------------------------------------------------------------------------

void KBRemapBindings::onMacroInfoList(QVariantMap retMap)
{
    const QVariantList list = retMap.value(key("DataList")).toList();
    QHash<int, QString> names;
    for (const QVariant &element : list) {
        const QVariantMap entry = element.toMap();
        names.insert(intOf(entry, "ID"), entry.value(key("Name")).toString());
    }
    for (int cap = 0; cap < m_links.keyCount(); ++cap) {
        if (m_links.capValue(cap, "state").toString() == QLatin1String("macro"))
            m_links.setCapValue(cap, "tglText", names.value(m_links.capValue(cap, "macroID").toInt()));
    }
    if (m_links.macroManager)
        m_links.macroManager->setMacroInfoList(list);
    emit emitGetConfigInfoList();
}

void KBRemapBindings::dragMacroControl(QQuickItem *item)
{
    if (!item)
        return;
    m_writer->setHeldCharacter(
        {{key("type"), item->property("type")}, {key("currentIndex"), item->property("macroIndex")}});
    const QPoint pos = QCursor::pos();
    m_held->setDragSource(pos.x(), pos.y());
}

// A macro row binds to the selected key only; without one, setKeyInfo refuses with its prompt.
void KBRemapBindings::onMacroControlClicked(QQuickItem *item)
{
    if (!item)
        return;
    m_writer->write(kMacro, QVariantMap{{key("type"), item->property("type").toInt()},
                                        {key("currentIndex"), item->property("macroIndex").toInt()}});
}

void KBRemapBindings::onMacroNameChanged(int id, QString name)
{
    for (int cap = 0; cap < m_links.keyCount(); ++cap) {
        if (m_links.capValue(cap, "state").toString() == QLatin1String("macro") &&
            m_links.capValue(cap, "macroID").toInt() == id)
            m_links.setCapValue(cap, "tglText", name);
    }
}

void KBRemapBindings::onMacroChanged(int index, int id)
{
    // The writes may run nested event loops: the caps may go meanwhile.
    const int remembered = m_writer->currentKey();
    QList<int> carriers;
    for (int cap = 0; cap < m_links.keyCount(); ++cap) {
        if (m_links.capValue(cap, "state").toString() == QLatin1String("macro") &&
            m_links.capValue(cap, "macroID").toInt() == id)
            carriers.append(cap);
    }
    for (int cap : qAsConst(carriers)) {
        if (!m_links.isKey(cap))
            continue;
        m_writer->setCurrentKey(cap);
        m_writer->useEditedMacroOnce();
        m_writer->write(kMacro, QVariantMap{{key("type"), kMacro}, {key("currentIndex"), index}});
    }
    m_writer->setCurrentKey(m_links.isKey(remembered) ? remembered : -1);
}
