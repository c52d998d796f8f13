#pragma once
#include "core/buildconstants.h"
#include "core/edition.h"
#include "platform/os/platformservices.h"

namespace orvane::test
{

// This system's services as main() builds them; a test puts its fakes over the ones it watches.
inline PlatformServices systemServices()
{
    return PlatformServices::system(Edition::windowTitle(QStringLiteral(AppEdition)));
}

} // namespace orvane::test
