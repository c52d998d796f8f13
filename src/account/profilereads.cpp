/*
 * Defines three task kinds whose callbacks run against the device held by the TaskCall. The two
 * reads wrap the device's answer in a QVariant, while the write takes its argument from the call's
 * named values and returns an empty QVariant.
 */
#include "account/profilereads.h"

#include "platform/tolvodevice/basedevice.h"

namespace ProfileReads
{

const TaskKind configList{14, QStringLiteral("ReadConfigInfo"), TaskRules::latestRead(), {}, [](TaskCall &c) {
                              return QVariant(c.device()->getConfigInfo());
                          }};
const TaskKind curConfig{16, QStringLiteral("ReadCurConfigInfo"), TaskRule{}, {}, [](TaskCall &c) {
                             return QVariant(c.device()->getCurConfig());
                         }};
const TaskKind writeCurConfig{17,
                              QStringLiteral("WriteCurConfig"),
                              TaskRules::command(true),
                              {QStringLiteral("CurConfig")},
                              [](TaskCall &c) {
                                  // toInt() yields 0 when the value is not a number, so the caller
                                  // has to supply a real slot id.
                                  c.device()->setCurConfig(c.value("CurConfig").toInt());
                                  return QVariant();
                              }};

} // namespace ProfileReads
