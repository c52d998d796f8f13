#pragma once
#include <QObject>
#include <QQuickItem>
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

    // DKS: item is a point's round button (its "position" and "text1".."text4").
    Q_INVOKABLE void removeCharacter(QQuickItem *item, int index);
    Q_INVOKABLE void dragSlider(QQuickItem *item, int releasePosition);
    void clearDksEditor();
    void loadDksEditor(const QVariantMap &keyInfo);
    // MT and TGL.
    void resetMtEditor();
    void resetTglEditor();
    void loadMtEditor(const QVariantMap &keyInfo);
    void loadTglEditor(const QVariantMap &keyInfo);

public slots:
    void onRoundBtnClicked(QQuickItem *item);
    void onMtControlClicked();
    void onTglControlClicked();

signals:
    // The MT or TGL drop target shows str (a name or a picture); empty: cleared.
    void characterControlClicked(QString str);
    void resetSlider(int position, int releasePosition, QString text1, QString text2, QString text3,
                     QString text4);

private:
    bool placeDksCharacter(QQuickItem *roundButton);

    KBRemapKeyWriter *m_writer;
    const KBRemapCaps &m_caps;
    KBPaletteModel *m_palette;
    KBRemapTabsState *m_tabs;
    KBRemapDksState *m_dks;
    KBRemapTapHoldState *m_tapHold;
    KBRemapHeldState *m_held;
};
