#pragma once
#include "platform/os/systemthemesource.h"

// A desktop whose dark preference the test sets. setDark() always reports the change, also while
// nobody watches, as a change already on its way when the watch ended would.
class FakeSystemThemeSource : public SystemThemeSource
{
public:
    explicit FakeSystemThemeSource(bool dark, QObject *parent = nullptr)
        : SystemThemeSource(parent), m_dark(dark)
    {
    }

    bool isDark() override { return m_dark; }
    bool startWatching() override
    {
        m_watching = m_canWatch;
        return m_canWatch;
    }
    void stopWatching() override { m_watching = false; }

    void setDark(bool dark)
    {
        m_dark = dark;
        emit changed();
    }
    void setCanWatch(bool canWatch) { m_canWatch = canWatch; }
    bool watching() const { return m_watching; }

private:
    bool m_dark;
    bool m_canWatch = true;
    bool m_watching = false;
};
