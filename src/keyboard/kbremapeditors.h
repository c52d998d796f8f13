#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>

class KBPaletteModel;
class KBRemapCaps;
class KBRemapDksState;
class KBRemapHeldState;
class KBRemapKeyWriter;
class KBRemapTabsState;
class KBRemapTapHoldState;

// The DKS, MT and TGL editors of the remap page: what the user composes from the character in hand
// before Apply writes it, kept as the writer's pending assignments. GUI thread only.
class KBRemapEditors : public QObject
{
    Q_OBJECT

public:
    // The page state the editors show their work in.
    struct Page {
        KBPaletteModel *palette;
        KBRemapTabsState *tabs;
        KBRemapDksState *dks;
        KBRemapTapHoldState *tapHold;
        KBRemapHeldState *held;
    };
    KBRemapEditors(KBRemapKeyWriter *writer, const KBRemapCaps &caps, const Page &page,
                   QObject *parent = nullptr);

    // DKS: position is a travel point 1..4, index one of its names 0..3.
    Q_INVOKABLE void removeCharacter(int position, int index);
    Q_INVOKABLE void dragSlider(int position, int releasePosition);
    void clearDksEditor();
    void loadDksEditor(const QVariantMap &keyInfo);
    // MT and TGL.
    void resetMtEditor();
    void resetTglEditor();
    void loadMtEditor(const QVariantMap &keyInfo);
    void loadTglEditor(const QVariantMap &keyInfo);

public slots:
    // The character in hand dropped on point 1..4.
    void onRoundBtnClicked(int position);
    void onMtControlClicked();
    void onTglControlClicked();

signals:
    // The MT or TGL drop target shows str (a name or a picture); empty: cleared.
    void characterControlClicked(QString str);
    void resetSlider(int position, int releasePosition, QString text1, QString text2, QString text3,
                     QString text4);

private:
    bool placeDksCharacter(int position);

    KBRemapKeyWriter *m_writer;
    const KBRemapCaps &m_caps;
    KBPaletteModel *m_palette;
    KBRemapTabsState *m_tabs;
    KBRemapDksState *m_dks;
    KBRemapTapHoldState *m_tapHold;
    KBRemapHeldState *m_held;
};
