#pragma once
#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVector>

class BaseDevice;
class PromptManager;

// One event of a macro, one cell of the editor's grid.
struct MacroEvent {
    enum Type { Key = 0, Button = 1, Delay = 2, Move = 3, HorizontalWheel = 4, VerticalWheel = 5 };

    int type = Key;
    QString name;
    int keyCode = -1;
    bool keyPressed = false;
    int delay = -1;
    int coordinateX = -1;
    int coordinateY = -1;
    bool changed = false;

    // Equal as the user sees it: the changed mark does not count.
    bool sameEvent(const MacroEvent &other) const;
};

// The editor of one macro: its events, its playback settings, a saved copy of both for undo, and the
// bytes the events take in the device's macro buffer.
class MacroModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool ignored READ ignored WRITE setIgnored NOTIFY ignoredChanged)
    Q_PROPERTY(int macroPlaybackMode READ macroPlaybackMode WRITE setMacroPlaybackMode NOTIFY
                   macroPlaybackModeChanged)
    Q_PROPERTY(int timesOfCycle READ timesOfCycle WRITE setTimesOfCycle NOTIFY timesOfCycleChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool unsaved READ unsaved WRITE setUnsaved NOTIFY unsavedChanged)
    Q_PROPERTY(int minX READ minX WRITE setMinX NOTIFY minXChanged)
    Q_PROPERTY(int maxX READ maxX WRITE setMaxX NOTIFY maxXChanged)
    Q_PROPERTY(int minY READ minY WRITE setMinY NOTIFY minYChanged)
    Q_PROPERTY(int maxY READ maxY WRITE setMaxY NOTIFY maxYChanged)
    Q_PROPERTY(int maxDelay READ maxDelay WRITE setMaxDelay NOTIFY maxDelayChanged)

public:
    enum Roles {
        TypeRole = 0,
        NameRole,
        KeyCodeRole,
        KeyPressedRole,
        DelayRole,
        CoordinateXRole,
        CoordinateYRole,
        ChangedRole
    };

    MacroModel(BaseDevice *device, PromptManager *prompt, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    bool ignored() const { return m_ignored; }
    Q_INVOKABLE void setIgnored(bool ignored);
    int macroPlaybackMode() const { return m_playbackMode; }
    Q_INVOKABLE void setMacroPlaybackMode(int macroPlaybackMode);
    int timesOfCycle() const { return m_timesOfCycle; }
    Q_INVOKABLE void setTimesOfCycle(int timesOfCycle);
    int count() const { return m_count; }
    bool unsaved() const { return m_unsaved; }
    void setUnsaved(bool unsaved);
    int minX() const { return m_minX; }
    void setMinX(int value);
    int maxX() const { return m_maxX; }
    void setMaxX(int value);
    int minY() const { return m_minY; }
    void setMinY(int value);
    int maxY() const { return m_maxY; }
    void setMaxY(int value);
    int maxDelay() const { return m_maxDelay; }
    void setMaxDelay(int value);

    Q_INVOKABLE bool append(int type, const QString &name, int keyCode, bool keyPressed, int delay,
                            int coordinateX, int coordinateY);
    Q_INVOKABLE bool insertAtIndex(int type, const QString &name, int keyCode, bool keyPressed, int delay,
                                   int coordinateX, int coordinateY, int index);
    Q_INVOKABLE void modifyAtIndex(int type, const QString &name, int keyCode, bool keyPressed, int delay,
                                   int coordinateX, int coordinateY, int index);
    Q_INVOKABLE void deleteAtIndex(int index);
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void undo();
    Q_INVOKABLE bool saveMacroList();
    Q_INVOKABLE void removeLast4Elements();
    Q_INVOKABLE void filterThenUpdateView();
    Q_INVOKABLE bool pressedAtIndex(int index) const;

    // The events as the device takes them ("InfoList").
    QVariantList getMacroList() const;
    MacroEvent getMacroListElement(int row) const;
    const QVector<MacroEvent> &events() const { return m_rows; }
    void resetMacroList(const QVector<MacroEvent> &rows);
    int getMatchingIndex(int row) const;
    bool hasUnsavedChanges() const;

    void commitIgnored() { m_savedIgnored = m_ignored; }
    void commitPlaybackMode() { m_savedPlaybackMode = m_playbackMode; }
    void commitTimesOfCycle() { m_savedTimesOfCycle = m_timesOfCycle; }
    void commitMacroList() { m_savedRows = m_rows; }
    int savedPlaybackMode() const { return m_savedPlaybackMode; }
    int savedTimesOfCycle() const { return m_savedTimesOfCycle; }

    int usedLength() const { return m_usedLength; }
    int bufferLimit() const { return m_bufferLimit; }
    // What the list would cost written now, from scratch.
    static int lengthOf(const QVector<MacroEvent> &rows);
    // Bytes of one event at a position of the list.
    static int costAt(int type, int position);

signals:
    void ignoredChanged();
    void macroPlaybackModeChanged();
    void timesOfCycleChanged();
    void countChanged();
    void unsavedChanged();
    void minXChanged();
    void maxXChanged();
    void minYChanged();
    void maxYChanged();
    void maxDelayChanged();

private:
    bool isValidRow(int row) const { return row >= 0 && row < m_rows.size(); }
    bool fitsInBuffer(int cost);
    bool pairMode() const;
    int deviceType() const;
    void refreshCount();
    void recalculateLength() { m_usedLength = lengthOf(m_rows); }
    void giveBack(int row) { m_usedLength -= costAt(m_rows.at(row).type, row); }
    void normalise();
    void mergeFollowing(int row);

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompt;
    QVector<MacroEvent> m_rows;
    QVector<MacroEvent> m_savedRows;
    bool m_ignored = false;
    bool m_savedIgnored = false;
    int m_playbackMode = 1;
    int m_savedPlaybackMode = 1;
    int m_timesOfCycle = 1;
    int m_savedTimesOfCycle = 1;
    int m_count = 0;
    bool m_unsaved = false;
    int m_usedLength = 4;
    int m_bufferLimit = 0;
    int m_minX = -999;
    int m_maxX = 999;
    int m_minY = -999;
    int m_maxY = 999;
    int m_maxDelay = 30000;
};
