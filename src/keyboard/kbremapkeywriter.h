#pragma once
#include <QMap>
#include <QObject>
#include <QVariantMap>

class KBRemapCaps;
class KBRemapHeldState;
class KBRemapPairsState;
class KBRemapTabsState;
struct KBRemapLinks;

// The key write of the remap page: the key the next write goes to, what each kind of assignment
// would put on it, and the write itself, which records it in the profile and redraws the cap.
// GUI thread only.
class KBRemapKeyWriter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)

public:
    // pairs: the RS and SOCD values the pair writes send.
    KBRemapKeyWriter(const KBRemapLinks &links, const KBRemapCaps &caps, KBRemapTabsState *tabs,
                     KBRemapPairsState *pairs, KBRemapHeldState *held, QObject *parent = nullptr);

    // The kind of assignment the next write sends.
    int type() const { return m_edit.type; }
    void setType(int value);
    // The cap (row of the keyboard's caps) the next write goes to; -1: none.
    int currentKey() const { return m_edit.currentKey; }
    void setCurrentKey(int cap) { m_edit.currentKey = cap; }
    // The cap under the pointer; -1: none.
    int hoveredKey() const { return m_edit.hoveredKey; }
    void setHoveredKey(int cap) { m_edit.hoveredKey = cap; }
    QMap<int, QVariantMap> pendingKeyInfos() const { return m_edit.pendingKeyInfos; }
    QVariantMap pendingKeyInfo(int type) const { return m_edit.pendingKeyInfos.value(type); }
    void setPendingKeyInfo(int type, const QVariantMap &info) { m_edit.pendingKeyInfos.insert(type, info); }
    // The character in hand, as the pending assignment it would make.
    QVariantMap heldCharacter() const { return m_edit.heldCharacter; }
    void setHeldCharacter(const QVariantMap &character) { m_edit.heldCharacter = character; }
    // The next macro write sends the macro as it is being edited, not as stored.
    void useEditedMacroOnce() { m_edit.useEditedMacro = true; }

    // Writes the pending assignment of type() to currentKey().
    Q_INVOKABLE bool setKeyInfo();
    // Sets the pending assignment of type and writes it to currentKey() on layer (-1: the shown one).
    bool write(int type, const QVariantMap &pending, int layer = -1);
    // Gives the hovered key its own code back.
    Q_INVOKABLE bool restoreKeyInfo();
    // Gives the key named name its own code back; the selected key stays.
    bool restoreKeyByName(const QString &name);
    // Gives cap its own code back on layer (shown or not); the selected key stays.
    bool restoreKeyOnLayer(int cap, int layer);
    // Puts the character in hand on cap.
    void writeHeldCharacter(int cap);
    // Binds the RS (type 13) or SOCD (type 14) pair: each key names the other.
    bool writePair(int type, bool firstPair);

public slots:
    // The keyboard let its selected key go.
    void forgetCurrentKey() { m_edit.currentKey = -1; }

signals:
    void typeChanged();

private:
    int keyByAlias(const QString &alias) const;
    // Writes the pending assignment of type() to currentKey() on layer; the cap shows it when the
    // layer is the shown one.
    bool writeOnLayer(int layer);
    // Writes cap's own code back to it on layer.
    bool writeOwnCode(int cap, int layer);

    struct Editing {
        int currentKey = -1;
        int hoveredKey = -1;
        QMap<int, QVariantMap> pendingKeyInfos;
        QVariantMap heldCharacter;
        int type = 0;
        bool useEditedMacro = false;
    };
    const KBRemapLinks &m_links;
    const KBRemapCaps &m_caps;
    KBRemapTabsState *m_tabs;
    KBRemapPairsState *m_pairs;
    KBRemapHeldState *m_held;
    Editing m_edit;
};
