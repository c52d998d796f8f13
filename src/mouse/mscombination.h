#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The slots (0..2) of the key combination being put together on the mouse remap page, each with
// the keyboard key picked for it.
class MsCombination
{
public:
    // Why picked may not go into slot under these limits; empty when it fits.
    QString refusal(int slot, const QVariantMap &picked, int modifierLimit, int codeLimit) const;
    void set(int slot, const QVariantMap &picked);
    void remove(int slot);
    bool isEmpty() const { return m_slots.isEmpty(); }
    // Whether Apply may write it: once a key is put in, until the last one is taken out.
    bool applicable() const { return m_applicable; }
    // The keys as the button shows them: "Ctrl+C".
    QString text() const;
    // The combination as a function to write (type 15).
    QVariantMap function() const;
    // What each slot shows, "" for an empty one.
    QStringList texts() const;

private:
    QMap<int, QVariantMap> m_slots;
    bool m_applicable = false;
};
