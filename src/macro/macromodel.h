#pragma once
// Complete, so that QML can read the part properties.
#include "macro/macrolimits.h"
#include "macro/macroplayback.h"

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

// The editor of one macro: its events with a saved copy for undo, and the bytes the events take in
// the device's macro buffer. Its playback settings and the bounds of an event are parts of their own.
class MacroModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(MacroPlayback *playback READ playback CONSTANT)
    Q_PROPERTY(MacroLimits *limits READ limits CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool unsaved READ unsaved WRITE setUnsaved NOTIFY unsavedChanged)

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

    MacroPlayback *playback() const { return m_playback; }
    MacroLimits *limits() const { return m_limits; }
    int count() const { return m_count; }
    bool unsaved() const { return m_unsaved; }
    void setUnsaved(bool unsaved);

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

    void commitMacroList() { m_savedRows = m_rows; }

    int usedLength() const { return m_usedLength; }
    int bufferLimit() const { return m_bufferLimit; }
    // What the list would cost written now, from scratch.
    static int lengthOf(const QVector<MacroEvent> &rows);
    // Bytes of one event at a position of the list.
    static int costAt(int type, int position);

signals:
    void countChanged();
    void unsavedChanged();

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
    MacroPlayback *m_playback;
    MacroLimits *m_limits;
    int m_count = 0;
    bool m_unsaved = false;
    int m_usedLength = 4;
    int m_bufferLimit = 0;
};
