#include "mouse/systempointer.h"

#include "core/setifchanged.h"
#include "platform/os/pointersettings.h"

#include <QCoreApplication>

namespace
{
constexpr int kPageScroll = -1; // wheel lines meaning one page per notch
constexpr int kLineScrollDefault = 3;
constexpr int kMaxWheelLines = 100;
} // namespace

SystemPointer::SystemPointer(std::shared_ptr<PointerSettings> pointer, QObject *parent)
    : QObject(parent), m_pointer(std::move(pointer))
{
}

SystemPointer::~SystemPointer() = default;

void SystemPointer::setMouseSpeed(int value, bool flag)
{
    if (flag && (!m_pointer || !m_pointer->setPointerSpeed(value))) {
        // Translated under the parameter page's context, where the catalogues keep it.
        emit refused(
            QCoreApplication::translate("MsParameterManager", "Failed to set Windows pointer speed"));
        return;
    }
    if (setIfChanged(m_mouseSpeed, value))
        emit mouseSpeedChanged();
}

// The counter's corrective pairs pass through here (101 then 100, -1 then 0) so that the field
// shows the clamped value again; only a line count reaches the system, never the page-scroll -1.
void SystemPointer::setWheelScrollLine(int value, bool flag)
{
    if (flag && m_pointer && value >= 0 && value <= kMaxWheelLines)
        m_pointer->setWheelScrollLines(value);
    if (setIfChanged(m_wheelScrollLine, value))
        emit wheelScrollLineChanged();
}

void SystemPointer::setWheelScrollType(int type, bool flag)
{
    if (flag && m_pointer)
        m_pointer->setWheelScrollLines(type == 1 ? kPageScroll : kLineScrollDefault);
    if (!setIfChanged(m_wheelScrollType, type))
        return;
    emit wheelScrollTypeChanged();
    read();
}

bool SystemPointer::read()
{
    if (!m_pointer)
        return false;
    setMouseSpeed(m_pointer->pointerSpeed(), false);
    const int lines = m_pointer->wheelScrollLines();
    if (lines == kPageScroll) {
        setWheelScrollType(1, false);
        setWheelScrollLine(kLineScrollDefault, false);
    } else {
        setWheelScrollType(0, false);
        setWheelScrollLine(lines, false);
    }
    return true;
}
