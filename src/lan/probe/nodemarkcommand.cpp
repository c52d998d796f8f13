#include "probecommand.h"

#include "lan/network/jqnetworkfoundation.h"

#include <QJsonObject>

namespace
{

// nodemark [DUTYMARK]: prints the node mark summary this process makes for DUTYMARK.
int runNodeMark(const QStringList &arguments)
{
    probe::printEvent(QJsonObject{{QStringLiteral("event"), QStringLiteral("nodeMark")},
                                  {QStringLiteral("summary"), makeNodeMarkSummary(arguments.value(0))}});
    return 0;
}

const probe::ProbeCommandRegistrar registrar("nodemark", "print the node mark summary of a duty mark",
                                             runNodeMark);

} // namespace
