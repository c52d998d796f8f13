#pragma once
#include <QString>

// Identities that depend on the edition text (AppEdition); comparisons are exact and case-sensitive.
namespace Edition
{

// Task-bar identity of the process.
QString appUserModelId(const QString &edition);

// Name under which a running instance is found by a second start.
QString singleInstanceId(const QString &edition);

// Title of the main window.
QString windowTitle(const QString &edition);

} // namespace Edition
