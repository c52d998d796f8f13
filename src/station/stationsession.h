#pragma once

class QObject;
class SessionManagerSet;
class SessionManagerTable;
struct SessionServices;

// Registers the station managers a device session makes for hubs (type 4) and stations (types 5
// and 6). Called once by the composition root.
void registerStationSessions(SessionManagerTable &table);

// The station lighting manager, published as "st_lighting_manager" and paired with the task engine;
// the headset entries add it too.
void addStationLighting(const SessionServices &services, SessionManagerSet &managers);

// The station settings manager, published as "st_setting_manager" and paired with the station
// settings read; parent: the session for a headset's pair, none for stations and hubs.
void addStationSettings(const SessionServices &services, SessionManagerSet &managers,
                        QObject *parent = nullptr);
