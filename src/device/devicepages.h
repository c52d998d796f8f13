#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QVariantList>

class DeviceManager;
class LoginState;
class MQmlListModel;

// The device page shell's state (device_manager_HL.pages): the module shown, where the shell enters,
// the module bar's rows, the Overview button and the performance test page. The modules are the
// open session's; GUI thread only.
class DevicePages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool stationEnter READ stationEnter WRITE setStationEnter NOTIFY stationEnterChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(int enterModuleID READ enterModuleID WRITE setEnterModuleID NOTIFY enterModuleIDChanged)
    Q_PROPERTY(
        bool performanceTest READ performanceTest WRITE setPerformanceTest NOTIFY performanceTestChanged)
public:
    // login: who is signed in, for the modules offered; may be null.
    DevicePages(DeviceManager *session, const LoginState *login);
    ~DevicePages() override;

    Q_INVOKABLE void setBarTitleModel(QAbstractListModel *model);
    Q_INVOKABLE int findPageIndex(int index);
    Q_INVOKABLE int findLastModuleID();
    Q_INVOKABLE void checkIfOverviewBtnVisible(int deviceType);

    bool stationEnter() const { return m_state.stationEnter; }
    Q_INVOKABLE void setStationEnter(bool enter);
    bool visible() const { return m_state.visible; }
    void setVisible(bool visible);
    int pageIndex() const { return m_state.pageIndex; }
    void setPageIndex(int index);
    int enterModuleID() const { return m_state.enterModuleID; }
    void setEnterModuleID(int id);
    bool performanceTest() const { return m_state.performanceTest; }
    void setPerformanceTest(bool on);

signals:
    void stationEnterChanged();
    void visibleChanged();
    void pageIndexChanged();
    void enterModuleIDChanged();
    void performanceTestChanged();

private:
    QVariantList moduleList() const;

    const DeviceManager *m_session;
    const LoginState *m_login;
    QPointer<MQmlListModel> m_barTitleProxy;
    struct State {
        bool stationEnter = false;
        bool visible = false;
        int pageIndex = -1;
        int enterModuleID = 0;
        bool performanceTest = false;
    } m_state;
};
