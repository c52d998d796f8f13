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

void KBRemapBindings::onProfileControlClicked(int code, int profileIndex, const QString &url)
{
    if (m_writer->currentKey() < 0) {
        pickProfileControl(code, profileIndex, url);
        return;
    }
    m_writer->write(kFunction, QVariantMap{{key("type"), kFunction},
                                           {key("code"), code},
                                           {key("profileIndex"), profileIndex},
                                           {key("url"), url}});
}

void KBRemapBindings::pickProfileControl(int code, int profileIndex, const QString &url)
{
    QVariantMap held{{key("code"), code}, {key("type"), kFunction}, {key("url"), url}};
    if (code == kProfileSwitch)
        held.insert(key("profileIndex"), profileIndex);
    m_writer->setHeldCharacter(held);
    m_held->setDisplayed(true);
    m_held->setDisplayImage(url);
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

void KBRemapBindings::dragMacroControl(int macroIndex)
{
    m_writer->setHeldCharacter({{key("type"), kMacro}, {key("currentIndex"), macroIndex}});
    const QPoint pos = QCursor::pos();
    m_held->setDragSource(pos.x(), pos.y());
}

// A macro row binds to the selected key only; without one, setKeyInfo refuses with its prompt.
void KBRemapBindings::onMacroControlClicked(int macroIndex)
{
    m_writer->write(kMacro, QVariantMap{{key("type"), kMacro}, {key("currentIndex"), macroIndex}});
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
