#pragma once

#include "lan/network/jqnetworkconnect.h"

#include <QCommandLineParser>

namespace probe
{

// Adds one option per connect-settings field (--piece-size, --reply-wait, --max-payload, ...).
void addConnectSettingsOptions(QCommandLineParser &parser);

// Copies the options that were given into settings; false (with *error set) on a bad number.
bool applyConnectSettingsOptions(const QCommandLineParser &parser, JQNetworkConnectSettings &settings,
                                 QString *error);

} // namespace probe
