// Entry points of the whole-settings export and import. The sequential runner that fills them is
// not part of this build yet: a run is refused with a warning so that nothing waits on a device
// write that never happens.
#include "tasks/readdatahandler.h"

#include <QDebug>

void ReadDataHandler::readDeviceData(QString fileName)
{
    qWarning().noquote() << "ReadDataHandler::readDeviceData settings export not available:" << fileName;
}

void ReadDataHandler::writeDeviceData(QVariantMap task)
{
    qWarning().noquote() << "ReadDataHandler::writeDeviceData settings import not available, task"
                         << task.value(QStringLiteral("TaskType")).toInt();
}
