#pragma once
#include <QString>
#include <QStringList>

#include <bitset>

// What a model can do where models differ, as named flags. They come from the chip table
// (":/DeviceProfile/capabilities.json": flags by chip type, and flags by a part of the device name)
// and from the "Capabilities" list of the model's own profile. Made once per device and asked by
// name; every such rule of the code reads here.
class DeviceCapabilities
{
public:
    enum Capability {
        // Mouse keys
        DongleCycleKey,         // the palette offers "Dongle cycle"
        ReducedKeyFunctions,    // no DIY, sniper or fire key; the wheel takes only wheel functions
        NoDiyFunction,          // no DIY function: a DIY button restores to DPI cycle-
        NoDiyPaletteKey,        // the palette leaves out its DIY key
        DiyDefaultDpiCycleDown, // a DIY button showing "DPI cycle-" is at its default
        WritesFullCombination,  // a key combination is written with every key of it
        // Mouse settings and firmware
        AnswersResetLate,        // its factory reset reply reads false even when it reset
        NoSleepSetting,          // the sleep time is not offered
        ReceiverByChipId,        // the receiver's folder follows the chip id it reports
        ReceiverByChipIdAtStart, // ... and is set from it already when the device is read
        Xutl3Receiver,           // its receiver is an XUTL3
        TransparentFirmware,     // it reports a transparent firmware part
        UpdatesReceiverFirst,    // a receiver older than 1.8 is updated before the mouse
        // Mouse performance and parameters
        ReturnRateInParameters,   // the parameter reply already carries the return rate
        ProtocolSwitch,           // the protocol switch is offered
        ProtocolSwitchFromV074,   // ... on a wireless mouse from version 0.74
        ProtocolSwitchAnyVersion, // ... at any version, where the chip allows it from 0.74
        EditionProtocolSwitch,    // the protocol switch of the Zizivivaz edition
        NoRfStrength,             // no RF strength option, nor its share of the battery estimate
        // Mouse settings page
        NoSleepPanel,             // the settings page leaves out the wireless sleep panel
        SleepSwitch,              // the sleep panel has an on/off switch
        NoLowBatteryWarning,      // the low-battery warning is not offered
        NoWirelessReset,          // no factory reset while connected wirelessly
        NoFirmwareButtons,        // the firmware and receiver update buttons are left out
        NoRate1000,               // the JX rate panel stops at 500 Hz
        WirelessReset,            // factory reset offered over the wireless link all the same
        NoResetWithoutPermission, // in the Zizivivaz edition, reset only with permission
        Rate2000,                 // ... and offers 2000 Hz
        // Mouse parameter page layouts and panels
        JxParameters,        // the JX layout
        ZkNewParameters,     // the newer ZK layout, outside the Zizivivaz edition
        NetbarSParameters,   // the Zizivivaz edition's S layout (as is a name ending in "S")
        ZkOldParameters,     // the older ZK layout
        TelinkParameters,    // the Telink layout
        ZkOldRatePanel,      // the older layout's rate panel
        NordicRatePanel,     // ... or its Nordic rate panel
        ThreeLiftOffHeights, // the older layout's lift-off panel with three choices
        Sensor3955,          // its sensor is a PAW3955 (else a PAW3950)
        TwoKeyCombination,   // a key combination has a function key and one key
        // Mouse performance page
        Performance54,        // the Zizivivaz edition shows the 54 performance page
        Performance54Only,    // ... and not the older one
        KeyScanRate,          // the key scan rate panel
        EngineRate13K,        // the hyper core mode runs the engine at 13K
        EditionKeyScanRate,   // the key scan rate panel of the Zizivivaz edition
        EditionEngineRate13K, // the edition's hyper core mode runs the engine at 13K
        // Stored configurations
        ShiftedConfigSlots, // the Zizivivaz edition keeps its configurations five slots on
        CloudWiredOnly,     // cloud configurations only while connected by wire
        // Receiver pairing
        MultiDevicePairing, // a mouse receiver that pairs several devices
        StationReceiver,    // a mouse whose receiver may be a desk station
        PairsAnyConnection, // offered for pairing whatever its connection, with no single-receiver wait
        // Mouse overview
        SingleReturnRate,        // one return rate for both connections
        PerConnectionReturnRate, // ... yet this model keeps one per connection
        ReportsMode,             // the overview shows its mode
        ReportsProtocol,         // ... and its communication protocol
        PollingRateOnlyOverview, // the overview's parameters are the polling rate alone
        ShortParameterOverview,  // ... or the polling rate, pointer and roller speed
        NoLiftOffHeight,         // no lift-off height to read
        LowestLiftOff07,         // its lowest lift-off height reads 0.7 mm
        TwoPartVersion,          // its versions have a second part of their own
        KeyboardOverview,        // the overview lists the keyboard's configuration, versions and lights
        BasicOverviewOnly,       // the station overview lists its basic facts alone
        GameReceiver,            // its receiver's firmware is the game edition
        AiReceiver,              // its receiver's firmware is the AI edition
        NoForcedUpgrade,         // old firmware is never forced to upgrade
        // Stations and version reads
        ReadsStationVersion,  // the station overview reads the station's own version
        ReadsReceiverVersion, // ... or the receiver's
        FirmwareReadLast,     // it answers its firmware read only after the receiver and screen were asked
        // Device pages and pairing steps
        MagneticSwitches,         // a keyboard with magnetic switches: the travel and performance pages
        FullRemapTabs,            // the keyboard remap page's full tab set
        BasicRemapTabs,           // ... or its common, profile and macro tabs
        UnderShaftLights,         // the keyboard's lighting zones: under the switches,
        SideLights,               // ... at its sides
        RgbIndicatorLights,       // ... and its indicators
        NoPerformancePage,        // a mouse without the performance page
        ParametersWiredOnly,      // the parameter page only while connected by wire
        MacrosWiredOnly,          // the remap page's macro tab only while connected by wire
        NoMacroTab,               // the remap page has no macro tab
        CrossDevicePage,          // the cross-device page, while wireless
        AiShortcutKeys,           // the key palette's AI shortcut keys
        AudioPages,               // a headset with audio, surround and microphone pages
        NoScreenLightsPage,       // ... and no light page
        SettingsPageOnly,         // a station with its settings page alone
        OffersStation,            // the home page offers its station beside it
        PairsWithFnFour,          // FN+4, not FN+R, starts receiver pairing
        MirroredPairingPicture,   // the second pairing step shows it mirrored and smaller
        SingleDeviceSlot,         // a multi-device receiver with one slot, taken without asking
        TwoDeviceSlots,           // the slot chooser offers the first two slots
        PairsWithBluetoothButton, // the last multi-device step holds the Bluetooth button
        // Keyboards
        KnobButtons,               // knob buttons stand right of the on-screen keyboard
        KnobRotatePanel,           // the remap page offers the knob's rotate actions
        KnobScrollPanel,           // the remap page offers the knob's scroll actions
        StatusLightingZones,       // its lighting zones are the keyboard and the status lights
        UnderShaftBacklightSwitch, // the under-switch lighting has a backlight switch
        ExtraLightsOverview,       // the overview lists decorative, side and charging lights
        // Stations and hubs
        NoNameplateOverview,      // the overview lists neither nameplate nor its stand-in section
        BrightnessFromOne,        // the light brightness starts at 1
        SpeedInsteadOfBrightness, // the lighting page shows the speed panel where brightness would be
        NoLightSwitch,            // no light on/off switch on the effects panel
        SyncsHeadphones,          // the effects panel syncs the headphones' light
        SyncsStation,             // the effects panel syncs the station's light
        ChargingStatusTab,        // the effects panel has a charging status tab
        BatteryPriorityNote,      // its sixth effect explains the mouse battery priority
        NameplateSync,            // a nameplate, when present, syncs with the light strip
        ReversedLightSpeed,       // the light speed runs from 20 (slow) to 1 (fast)
        LightSpeedFromOne,        // the light speed starts at 1
        NoFactoryReset,           // the settings page offers no factory reset
        ResetNeedsBand,           // ... nor without the radio band
        // Headsets
        BolutekReceiver,
        CmediaReceiver,
        XearSurround,    // Xear surround modes and room types
        ChannelVolumes,  // left and right channel volumes
        HeadsetLight,    // a light of its own on the station page
        NoiseSwitchOnly, // noise reduction is a switch without levels
        VirtualBass,     // virtual bass with its cut-off, and balance of its own kind
        CapabilityCount
    };

    DeviceCapabilities() = default;

    // The flags of the device: those of its chip type, of the name rules it matches and of its profile.
    static DeviceCapabilities of(const QString &deviceName, int chipType);
    // The flags of the name rules and the profile alone, for a device whose chip type is not read.
    static DeviceCapabilities ofModel(const QString &deviceName);
    // The flags of the chip type alone, for the rules that hold whatever the name.
    static DeviceCapabilities ofChip(int chipType);

    bool has(Capability flag) const { return m_flags.test(flag); }
    // The names of the flags it has, in flag order, for the pages.
    QStringList names() const;

    // The name a flag has in the table and the profiles ("answersResetLate").
    static QString name(Capability flag);
    // The flag of a name; CapabilityCount for a name no flag has.
    static Capability fromName(const QString &name);

private:
    void addNamed(const QString &name, const QString &where);

    std::bitset<CapabilityCount> m_flags;
};
