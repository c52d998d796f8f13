#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QVector>

class KBRemapHeldState;
class KBRemapKeyWriter;
class KBRemapKeyboardState;
class KBRemapKnobsState;
struct KBRemapLinks;

// Macros and on-device profiles on the remap page's keys: the macro and profile lists read from the
// keyboard, a macro or profile control bound to the selected key or taken in hand, and the keys
// that follow a macro renamed or edited. GUI thread only.
class KBRemapBindings : public QObject
{
    Q_OBJECT

public:
    KBRemapBindings(const KBRemapLinks &links, KBRemapKeyWriter *writer, KBRemapKeyboardState *keyboard,
                    KBRemapKnobsState *knobs, KBRemapHeldState *held, QObject *parent = nullptr);

    // macroIndex: the macro row's place in the list.
    Q_INVOKABLE void dragMacroControl(int macroIndex);
    Q_INVOKABLE void onMacroControlClicked(int macroIndex);
    // A profile control: its key code, the profile it switches to (code 0x24) and its picture;
    // without a selected key it is taken in hand.
    Q_INVOKABLE void onProfileControlClicked(int code, int profileIndex, const QString &url);
    // The profile names again in the current language.
    Q_INVOKABLE void retranslateProfileNames();

    // The keys that play macro id on the layers the keyboard offers, named with their layer.
    QStringList macroUsers(int macroId) const;
    // Gives those keys their own codes back; false when the keyboard kept one of them.
    bool releaseMacro(int macroId);

public slots:
    void onMacroInfoList(QVariantMap retMap);
    void onConfigInfoList(QVariantMap retMap);
    void onMacroNameChanged(int id, QString name);
    void onMacroChanged(int index, int id);

signals:
    void emitGetMacroInfoList();
    void emitGetConfigInfoList();
    // The profiles are known: the knobs' keys can be read.
    void knobKeysWanted();

private:
    void pickProfileControl(int code, int profileIndex, const QString &url);
    struct LayerKey {
        int cap;
        int layer;
        QString layerName;
    };
    QVector<LayerKey> keysPlaying(int macroId) const;

    const KBRemapLinks &m_links;
    KBRemapKeyWriter *m_writer;
    KBRemapKeyboardState *m_kb;
    KBRemapKnobsState *m_knobs;
    KBRemapHeldState *m_held;
};
