/*
 * Keeps the state of the page shell and derives the module rows from the open session. The rows
 * are not cached: moduleList builds them again at each call, so positions and ids follow the
 * session's current device. setBarTitleModel starts the shell by choosing a page, filling the bar
 * and then signalling the entry position.
 */
#include "device/devicepages.h"

#include "core/devicereply.h"
#include "core/loginstate.h"
#include "core/mqmllistmodel.h"
#include "core/setifchanged.h"
#include "device/devicemanager.h"
#include "device/interactivemanager.h"

#include <QAbstractListModel>

namespace
{
using DeviceReply::number;

// Modules that open by default for a device type; other types keep the page they have.
int defaultPageIndex(int deviceType)
{
    switch (deviceType) {
    case 0:
        return 0;
    case 1:
        return 20;
    case 5:
        return 25;
    default:
        // Tells setBarTitleModel to leave pageIndex alone; a real page is 0 or above.
        return -1;
    }
}
} // namespace

DevicePages::DevicePages(DeviceManager *session, const LoginState *login)
    : QObject(session), m_session(session), m_login(login)
{
}

DevicePages::~DevicePages()
{
    // The proxy is created without a parent, so it has to be deleted here and whenever it is
    // replaced.
    delete m_barTitleProxy.data();
}

QVariantList DevicePages::moduleList() const
{
    // Without a login object the modules are those for permission 3.
    return InteractiveManager::getModuleList(m_session->deviceType(), m_session->deviceName(),
                                             m_session->chipType(), m_session->connectType(),
                                             m_session->currentDevice(), m_login ? m_login->permission() : 3);
}

void DevicePages::setBarTitleModel(QAbstractListModel *model)
{
    auto *proxy = new MQmlListModel();
    proxy->setModel(model);
    delete m_barTitleProxy.data();
    m_barTitleProxy = proxy;

    const int page = defaultPageIndex(m_session->deviceType());
    if (page >= 0)
        setPageIndex(page);

    for (const QVariant &row : moduleList())
        m_barTitleProxy->appendItem(row.toMap());
    // The shell applies its entry position now that its rows exist.
    emit enterModuleIDChanged();
}

int DevicePages::findPageIndex(int index)
{
    const QVariantList rows = moduleList();
    if (index < 0 || index >= rows.size())
        return -1;
    const QVariantMap row = rows.at(index).toMap();
    // A row without an id answers 0, while a position outside the list answers -1: with four rows,
    // index 4 gives -1.
    return row.contains(QStringLiteral("id_num")) ? number(row, "id_num") : 0;
}

int DevicePages::findLastModuleID()
{
    // The result is the last row's position, not its id_num: four rows give 3, an empty list gives
    // -1.
    return moduleList().size() - 1;
}

void DevicePages::checkIfOverviewBtnVisible(int deviceType)
{
    // Type 1 shows the button except for one model, type 0 hides it except for the models named.
    // "N200diy" matches anywhere in the name, "Y45 Air" only as the whole name. Types not listed
    // leave the button as it was.
    switch (deviceType) {
    case 1:
        setVisible(m_session->deviceName() != QLatin1String("NQF3"));
        break;
    case 0:
        setVisible(m_session->deviceName().contains(QLatin1String("N200diy")) ||
                   m_session->deviceName() == QLatin1String("Y45 Air"));
        break;
    case 3:
        setVisible(false);
        break;
    default:
        break;
    }
}

void DevicePages::setStationEnter(bool value)
{
    if (setIfChanged(m_state.stationEnter, value))
        emit stationEnterChanged();
}

void DevicePages::setVisible(bool value)
{
    if (setIfChanged(m_state.visible, value))
        emit visibleChanged();
}

void DevicePages::setPageIndex(int value)
{
    if (setIfChanged(m_state.pageIndex, value))
        emit pageIndexChanged();
}

void DevicePages::setEnterModuleID(int value)
{
    if (setIfChanged(m_state.enterModuleID, value))
        emit enterModuleIDChanged();
}

void DevicePages::setPerformanceTest(bool value)
{
    if (setIfChanged(m_state.performanceTest, value))
        emit performanceTestChanged();
}
