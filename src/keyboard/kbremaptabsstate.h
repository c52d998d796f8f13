#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

// The remap page's tabs and layer: the sub-module tabs offered, the one shown, the key layer, the
// palette tab and whether the shown editor has something to write. A choice made on the page is
// asked for (layerChosen and the like); the manager acts on it and stores the outcome here.
class KBRemapTabsState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList submoduleNameList READ submoduleNameList WRITE setSubmoduleNameList NOTIFY
                   submoduleNameListChanged)
    Q_PROPERTY(int charactersPanelIndex READ charactersPanelIndex NOTIFY charactersPanelIndexChanged)
    Q_PROPERTY(int layerID READ layerID NOTIFY layerIDChanged)
    Q_PROPERTY(QString moduleName READ moduleName NOTIFY moduleNameChanged)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit KBRemapTabsState(QObject *parent = nullptr) : QObject(parent) {}

    QStringList submoduleNameList() const { return m_f.submoduleNameList; }
    void setSubmoduleNameList(const QStringList &value);
    int charactersPanelIndex() const { return m_f.charactersPanelIndex; }
    int layerID() const { return m_f.layerID; }
    QString moduleName() const { return m_f.moduleName; }
    QStringList titles() const { return m_f.titles; }
    bool enabled() const { return m_f.enabled; }
    void setEnabled(bool value);
    // The manager's record of a choice it took: stored first, announced with the change signal once
    // what follows from it is done, as QML reads the new value meanwhile.
    void storeCharactersPanelIndex(int value) { m_f.charactersPanelIndex = value; }
    void storeLayerID(int value) { m_f.layerID = value; }
    void storeModuleName(const QString &value) { m_f.moduleName = value; }

    // The page's choices; the manager decides what follows.
    Q_INVOKABLE void setCharactersPanelIndex(int value) { emit charactersPanelIndexChosen(value); }
    Q_INVOKABLE void setLayerID(int value) { emit layerChosen(value); }
    Q_INVOKABLE void setModuleName(const QString &value) { emit moduleNameChosen(value); }

signals:
    void submoduleNameListChanged();
    void charactersPanelIndexChanged();
    void layerIDChanged();
    void moduleNameChanged();
    void enabledChanged();
    void charactersPanelIndexChosen(int value);
    void layerChosen(int value);
    void moduleNameChosen(const QString &value);

private:
    struct Fields {
        QStringList submoduleNameList;
        int charactersPanelIndex = -1;
        int layerID = 0;
        QString moduleName = QStringLiteral("Common");
        QStringList titles = {QStringLiteral("Basic"), QStringLiteral("Extended")};
        bool enabled = false;
    };
    Fields m_f;
};
