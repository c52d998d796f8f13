/*
 * Defines the four text setters through one macro, which is given the setter, the member it writes
 * and the signal for a change.
 */
#include "switchtiptexts.h"

#include "core/setifchanged.h"

ORVANE_PLAIN_SETTER(SwitchTipTexts, const QString &, setDeviceName, m_deviceName, deviceNameChanged)
ORVANE_PLAIN_SETTER(SwitchTipTexts, const QString &, setPopupTextOne, m_popupTextOne, popupTextOneChanged)
ORVANE_PLAIN_SETTER(SwitchTipTexts, const QString &, setPopupTextTwo, m_popupTextTwo, popupTextTwoChanged)
ORVANE_PLAIN_SETTER(SwitchTipTexts, const QString &, setPopupTextThree, m_popupTextThree,
                    popupTextThreeChanged)
