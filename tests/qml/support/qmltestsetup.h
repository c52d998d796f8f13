#pragma once
#include <QObject>
#include <QStringList>

class QQmlEngine;

// Collects the QML engine's warnings so a test can fail on any of them.
class QmlWarnings : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The warnings since the last call, oldest first.
    Q_INVOKABLE QStringList take();
    void add(const QString &warning) { m_warnings << warning; }

private:
    QStringList m_warnings;
};

// Publishes what the main scene reads from C++ for every test file: recording fakes of the
// shell's managers, null for the managers that exist only with devices, qmlWarnings, and
// qmlDocuments (every compiled-in document).
class QmlTestSetup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine);
};
