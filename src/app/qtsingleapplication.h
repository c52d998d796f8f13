#pragma once
#include <QApplication>
#include <QPointer>

#include <functional>

class QtLocalPeer;
class QWindow;

// The application object of a program that runs once per user: a later start finds the running
// one (isRunning) and hands it a message instead of starting again.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    using EventHook = std::function<void(QObject *receiver, QEvent *event)>;

    QtSingleApplication(int &activationKind, const QString &appId, int &argc, char **argv);
    QtSingleApplication(int &activationKind, int &argc, char **argv, bool guiEnabled = true);
    ~QtSingleApplication() override;

    static QtSingleApplication *instance() { return s_instance; }

    bool isRunning();
    QString id() const;

    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    void setActivationWindow(QWindow *window, bool activateOnMessage = true);
    QWidget *activationWindow() const;
    QWindow *activationWindowHandle() const;

    // 0: the activation window is a QWidget; any other value: a QWindow.
    void setActivationKind(int kind) { m_activationKind = kind; }
    int activationKind() const { return m_activationKind; }

    bool notify(QObject *receiver, QEvent *event) override;

    // Called for every event before it is delivered; they cannot stop the delivery.
    static EventHook notifyHook;
    static QList<EventHook> eventFilters;

public slots:
    bool sendMessage(const QString &message, int timeout = 5000);
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    void init(int activationKind, const QString &appId);
    void setActivationObject(QObject *window, bool activateOnMessage);

    static QtSingleApplication *s_instance;
    QtLocalPeer *m_peer = nullptr;
    QPointer<QObject> m_activationWindow;
    int m_activationKind = 0;
};
