#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class KBServiceManager;
class QObject;

// Colours for key caps by their place in the on-screen keyboard; a cap not named keeps its colour.
using KeyColours = QMap<int, QColor>;

// What the name-based previews read of a key cap.
struct KeyCapName {
    QString name;
    int keyCode = 0;
};

// The key caps of the on-screen keyboard, addressed by their place in it. The lighting and travel
// pages read and write what the caps show through here with plain values. A place outside the
// keyboard reads as an invalid value and takes no write.
class KeyCaps
{
public:
    explicit KeyCaps(KBServiceManager *service);

    bool isValid() const;
    int count() const;
    bool isLive(int index) const;
    QVariant value(int index, const char *property) const;
    void setValue(int index, const char *property, const QVariant &value) const;
    // Writes to every cap still there.
    void setAll(const char *property, const QVariant &value) const;
    void paint(const KeyColours &colours) const;
    QVector<KeyCapName> names() const;
    // The selection in the order it was made.
    QList<int> selection() const;

    // Shows the page's state on every cap, each with its key's own legend.
    void showOnPage(int displayMode, const QString &state) const;
    // Drops every click handler of the keyboard, then hands clicks to onClick as cap places.
    void takeClicks(QObject *context, const std::function<void(int index)> &onClick) const;
    void dropClicks() const;

private:
    QPointer<KBServiceManager> m_service;
};
