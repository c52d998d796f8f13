/*
 * Chooses the theme source: an installed factory decides, otherwise the Linux one is built.
 * setFactory therefore affects only later create calls.
 */
#include "platform/os/systemthemesource.h"

#include "platform/os/systemthemesourcelinux.h"

namespace
{
SystemThemeSource::Factory &factory()
{
    // A function-local static is built at first use, so setFactory works even during static
    // initialisation.
    static SystemThemeSource::Factory f;
    return f;
}
} // namespace

SystemThemeSource *SystemThemeSource::create(QObject *parent)
{
    // An empty std::function tests false; setting one brings back the Linux source.
    if (factory())
        return factory()(parent);
    return new SystemThemeSourceLinux(parent);
}

void SystemThemeSource::setFactory(Factory f)
{
    factory() = std::move(f);
}
